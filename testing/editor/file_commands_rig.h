#pragma once

#include "editor/model/editor.h"
#include "editor/model/file_commands.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_chooser.h"
#include "testing/scripted_hot_spot.h"
#include "testing/scripted_prompts.h"

namespace glora::test {

// An editor with its file commands, every dialog they open answered by a scripted double: the
// file dialogs by `dialog`, the questions by `questions`.
struct FileCommandsRig {
    Editor editor;
    RecentMenu recent;
    ScriptedPrompts dialog;
    ScriptedPrompts questions;
    ScriptedChooser chooser;
    ScriptedHotSpot hotSpot;
    RecordingMessageSink messages;
    FileCommands files{editor, recent, {&dialog, &questions, &chooser, &hotSpot, &messages}};

    // A painted pixel, as a tool stroke leaves the document.
    void Paint(int x, int y, Color c) {
        editor.Planes().PicMask.SetPixel(x, y, kBlack);
        editor.Planes().PicImage.SetPixel(x, y, c);
        editor.ShowDrawnResults();
        editor.PushUndo();
    }
};

}  // namespace glora::test
