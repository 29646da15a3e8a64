#pragma once

#include <deque>
#include <vector>

#include "codec/image_chooser.h"

namespace glora::test {

// Answers the image chooser with the queued lines, then with `thenPick` (-1: closed without a
// pick). As the real chooser does, it previews the line it opens and asks the program to confirm
// it, giving up (-1) when the program refuses, as a user closing the chooser would.
class ScriptedChooser final : public ImageChooser {
  public:
    std::deque<int> picks;
    int thenPick = -1;
    // Previews every line first, as a user moving through the list does.
    bool previewEveryLine = false;
    // False: a chooser that does not ask, so the program's own check is what refuses a line.
    bool confirm = true;

    std::vector<IconImageList> lists;  // every list shown
    std::vector<int> previewWidths;    // of every preview asked for; 0 for a line without one

    int ChooseImage(const IconImageList& list, ChooserPreviewSource& preview) override {
        lists.push_back(list);
        if (previewEveryLine) {
            for (int i = 0; i < static_cast<int>(list.Lines.size()); ++i) Preview(preview, i);
        }
        int pick = thenPick;
        if (!picks.empty()) {
            pick = picks.front();
            picks.pop_front();
        }
        if (pick < 0) return pick;
        if (!previewEveryLine) Preview(preview, pick);
        return !confirm || preview.ConfirmOpen(pick) ? pick : -1;
    }

    // The last list shown; an empty one before any.
    const IconImageList& LastList() const {
        static const IconImageList kNone;
        return lists.empty() ? kNone : lists.back();
    }

  private:
    void Preview(ChooserPreviewSource& preview, int line) {
        ChooserPreviewPlanes planes;
        previewWidths.push_back(preview.DecodePreview(line, planes) ? planes.Color.Width() : 0);
    }
};

}  // namespace glora::test
