/*
 * Writes a chosen set of icons into one folder. Plan runs first: in request order it gives each
 * tag a stem reserved from OutputStems and an ending, and notes whether the folder already holds
 * that name. SaveIconsToFolder then asks at most once how to treat taken names. It checks each
 * source and writes it, and collects read failures and write failures into two separate messages.
 * SaveSelectedToFolder asks for the folder first and passes the request on. The set of planned
 * names keeps numbered "keep both" names apart from every other name of the same run.
 */
#include "explorer/model/save_to_folder.h"

#include <set>
#include <string>
#include <system_error>

#include "explorer/model/file_icons.h"
#include "explorer/model/output_names.h"

namespace glora {
namespace {

// One output file. `tag` points into the request's tags, so the request must outlive the plan.
// `taken` records whether the folder held stem plus ending when the plan was made.
struct PlannedFile {
    const IconTag* tag = nullptr;
    std::string stem;
    const char* ending = ".ico";
    bool taken = false;
};

// symlink_status is used so a dangling link still counts as taken. A status error reads as not
// existing, so the name counts as free.
bool NameTaken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The names in the order they will be written, each new to the run; an animated cursor saved
// whole goes out once.
std::vector<PlannedFile> Plan(const FolderSaveRequest& request) {
    std::vector<PlannedFile> plan;
    OutputStems stems;
    std::set<std::filesystem::path> wholeFiles;
    for (const IconTag& tag : request.tags) {
        // With originals, every step of an animated file shares one path. Only the first tag of
        // each such path passes the set insert, so eight tags of steps.ani plan one file.
        if (request.originals && tag.animated && !wholeFiles.insert(tag.path).second) continue;
        // The stem joins the file name and the index. For red.ico index 0 it is "red.ico_0", which
        // gives "red.ico_0.ico" for a drawn icon.
        PlannedFile file{
            &tag, stems.Reserve(tag.path.filename().string() + '_' + std::to_string(tag.index))};
        // Originals keep their kind: an animated cursor whole, a cursor file's group as .cur.
        if (request.originals && tag.animated) {
            file.ending = ".ani";
        } else if (request.originals && SaveKindOfPath(tag.path) == SaveKind::kCursor) {
            file.ending = ".cur";
        }
        // Decided once, before the question. Files this run writes later do not change the flag.
        file.taken = NameTaken(request.folder / (file.stem + file.ending));
        plan.push_back(std::move(file));
    }
    return plan;
}

// "stem~2", "~3" ...: the first that neither the folder nor this run holds.
std::string FreeNumberedStem(const std::filesystem::path& folder, const PlannedFile& file,
                             const std::set<std::string>& planned) {
    // No upper bound: the loop ends only at the first number whose name is free both in the run
    // and in the folder.
    for (int n = 2;; ++n) {
        std::string stem = NumberedStem(file.stem, n);
        // Checking `planned` stops a numbered name from landing on a name another file of this run
        // will write.
        if (planned.count(stem + file.ending) == 0 && !NameTaken(folder / (stem + file.ending))) {
            return stem;
        }
    }
}

std::string TakenList(const std::vector<PlannedFile>& plan) {
    // A long list is cut: the question must fit on the screen.
    constexpr int kShown = 10;
    std::string list;
    int shown = 0, more = 0;
    for (const PlannedFile& file : plan) {
        if (!file.taken) continue;
        // shown counts every taken file. With 13 taken, 10 are listed and "... (+3)" follows.
        if (shown++ < kShown) {
            list += '\n' + file.stem + file.ending;
        } else {
            ++more;
        }
    }
    if (more > 0) list += "\n... (+" + std::to_string(more) + ")";
    return list;
}

}  // namespace

int SaveIconsToFolder(const FolderSaveRequest& request, FoundIconCommands& commands,
                      QuestionBox* questions, MessageSink* messages) {
    std::vector<PlannedFile> plan = Plan(request);
    TakenNames taken = TakenNames::kReplace;
    bool anyTaken = false;
    for (const PlannedFile& file : plan) anyTaken = anyTaken || file.taken;
    if (anyTaken) {
        // With no question box, any taken name cancels the whole save and nothing is written.
        if (questions == nullptr) return 0;
        const int answer = questions->AskChoice(kTextNamesTaken, "\n" + TakenList(plan),
                                                {kTextReplace, kTextSkip, kTextKeepBoth});
        // Any answer outside 0..2 cancels. 0, 1 and 2 map to Replace, Skip and KeepBoth, in the
        // order the buttons are offered.
        if (answer < 0 || answer > 2) return 0;
        taken = static_cast<TakenNames>(answer);
    }
    std::set<std::string> planned;
    // Filled with every planned name before anything is written, so a numbered stem avoids names
    // written later in the loop.
    for (const PlannedFile& file : plan) planned.insert(file.stem + file.ending);

    int written = 0;
    std::string unreadable, unwritten;
    for (const PlannedFile& file : plan) {
        std::string stem = file.stem;
        if (file.taken && taken == TakenNames::kSkip) continue;
        if (file.taken && taken == TakenNames::kKeepBoth) {
            stem = FreeNumberedStem(request.folder, file, planned);
            // Recording the chosen name keeps the next clash with the same stem from getting the
            // same number.
            planned.insert(stem + file.ending);
        }
        const std::filesystem::path path = request.folder / (stem + file.ending);
        // A source that is gone or changed is a failure to read, not to write.
        if (Status st = CheckTagSource(*file.tag); !st) {
            unreadable += "\n" + commands.SourceFailure(file.tag->path, st);
            continue;
        }
        const Status st = request.originals ? commands.WriteOriginal(*file.tag, path)
                                            : commands.WriteIcon(*file.tag, request.size, path);
        if (st) {
            ++written;
        } else {
            unwritten += "\n" + path.string() + ": " + st.reason;
        }
    }
    // Without a sink, failures go unreported; the count of written files is still returned.
    if (messages != nullptr) {
        if (!unreadable.empty()) {
            messages->ShowMessage(kTextIconUnreadable, "\n" + unreadable, MessageIcon::kStop);
        }
        if (!unwritten.empty()) {
            messages->ShowMessage(kTextSaveFailed, "\n" + unwritten, MessageIcon::kStop);
        }
    }
    return written;
}

int SaveSelectedToFolder(FolderSaveRequest request, const FolderChooser& chooseFolder,
                         FoundIconCommands& commands, QuestionBox* questions,
                         MessageSink* messages) {
    // An empty selection returns before the folder chooser is shown.
    if (request.tags.empty()) return 0;
    request.folder = chooseFolder(kTextSaveTitle);
    if (request.folder.empty()) return 0;
    return SaveIconsToFolder(request, commands, questions, messages);
}

}  // namespace glora
