#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "codec/message_sink.h"
#include "common/question_box.h"
#include "explorer/model/found_icon.h"
#include "explorer/model/found_icon_commands.h"

namespace glora {

// The question asked once when the folder already holds some of the names, and its answers.
constexpr int kTextNamesTaken = 322;
constexpr int kTextReplace = 323;
constexpr int kTextSkip = 324;
constexpr int kTextKeepBoth = 325;

// What happens to the names the folder already holds, for all of them.
enum class TakenNames { kReplace, kSkip, kKeepBoth };

struct FolderSaveRequest {
    std::vector<IconTag> tags;
    std::filesystem::path folder;
    bool originals = false;  // each group whole (an animated cursor's file once) in place of
                             // the picture drawn at `size`
    int size = 32;
};

// "Save selected to folder": each icon under its file's name and index ("red.ico_0.ico"; an
// original keeps its kind: .cur, .ani). When the folder holds some of these names the user is
// asked once, for all: replace them, skip them, keep both (the new file numbered "~2", "~3" as
// the extraction does), or cancel (nothing is written). Sources that vanished or changed are
// listed under text 319, files that could not be written under text 40. Answers how many files
// were written.
int SaveIconsToFolder(const FolderSaveRequest& request, FoundIconCommands& commands,
                      QuestionBox* questions, MessageSink* messages);

// The folder chooser, asked with its title's text number; the empty path when cancelled.
using FolderChooser = std::function<std::filesystem::path(int titleText)>;

// The whole command on the icons selected: nothing without a selection; else the folder is
// asked for (text 39 as title) and, unless cancelled, the icons saved there as above.
// `request.folder` is what the chooser answers.
int SaveSelectedToFolder(FolderSaveRequest request, const FolderChooser& chooseFolder,
                         FoundIconCommands& commands, QuestionBox* questions,
                         MessageSink* messages);

}  // namespace glora
