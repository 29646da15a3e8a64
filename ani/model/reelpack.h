#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codec/ani_writer.h"
#include "codec/message_sink.h"
#include "common/builder_dialogs.h"
#include "common/builder_save_flow.h"

namespace glora {

// Language texts of the ANI builder.
constexpr int kTextReelpackCaption = 234;
constexpr int kTextReelpackHeading = 235;
constexpr int kTextAddFrame = 236;
constexpr int kTextDeleteFrame = 237;
constexpr int kTextSaveCursor = 238;
constexpr int kTextReelpackHelp = 239;
constexpr int kTextReelpackExit = 240;
constexpr int kTextInterval = 241;
constexpr int kTextMsec = 315;
constexpr int kTextFrameCount = 242;
constexpr int kTextReelpackPreview = 243;
constexpr int kTextMoveUp = 244;
constexpr int kTextMoveDown = 245;
constexpr int kTextBadInterval = 246;
constexpr int kTextSaveAniTitle = 247;
constexpr int kTextSaveAniFailed = 248;
constexpr int kTextAddFrameTitle = 249;
constexpr int kTextLeaveUnsavedAni = 250;
constexpr int kTextNotACursor = 140;

// The save dialog of an animated cursor.
FileDialogOptions SaveAniDialogOptions();

// The ANI builder's document and commands: the ordered frame files, the selection, the
// interval text and whether the list has changed since it was last saved. The window shows this
// state and forwards its events here.
class Reelpack {
  public:
    Reelpack(BuilderDialogs dialogs, MessageSink& messages);

    const std::vector<std::string>& Frames() const { return m_frames; }
    int Selected() const { return m_selected; }  // -1: none
    const std::string& IntervalText() const { return m_interval; }
    // Save is offered while the list has unsaved changes; Delete while it has frames.
    bool SaveEnabled() const { return m_dirty; }
    bool DeleteEnabled() const { return !m_frames.empty(); }

    // Asks for a frame with the open dialog and appends it when it is a cursor.
    void AddFrame();
    // Appends one file after checking that it is a cursor (else text 140 and false).
    bool AddFramePath(const std::string& path);
    // Appends the dropped files whose names end in "cur" and are cursors, in the order given,
    // then selects the first frame.
    void DropFiles(const std::vector<std::string>& paths);
    void Select(int index);
    // Removes the selected frame and selects the one before it (none after the first).
    void DeleteFrame();
    void MoveUp();
    void MoveDown();
    void SetIntervalText(std::string text);

    // Checks the interval, reads every frame, asks whether to go on when the frames differ in
    // size or hot spot, asks for the target and writes the file in one piece. False when
    // anything stopped it; the reason has been shown, the target is untouched.
    bool Save();
    // "Export as Linux cursor...": the frames read and checked as Save does, a name asked for
    // (any, with no ending), and the animated cursor Save would write converted to an Xcursor
    // and written in one piece; the outline notice when inverse pixels were changed. The list
    // keeps its unsaved mark. False when anything stopped it; the reason has been shown.
    bool ExportLinuxCursor();
    // The question on leaving: true when the window may close (saved, nothing to save, or No).
    bool MayExit();

  private:
    void Swap(int a, int b);
    // The interval checked and every frame read (a frame that cannot be read said, frames that
    // differ asked about): false when that stopped the save.
    bool ReadContent(AniContent& content);

    BuilderDialogs m_dialogs;
    BuilderSaveFlow m_saveFlow;
    MessageSink& m_messages;
    std::vector<std::string> m_frames;
    int m_selected = -1;
    std::string m_interval = "100";
    bool m_dirty = false;
};

}  // namespace glora
