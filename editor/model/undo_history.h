#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/surface.h"

namespace glora {

// One state of the document: both planes as they were after a change.
struct PlaneSnapshot {
    Surface mask;
    Surface image;
    std::int32_t key = 0;  // the counter at the time it was stored; never used for lookup
};

// The editor's unlimited history as two lists of plane snapshots. The last item of the undo list
// is always the state the planes show; the last item of the redo list is the next to redo.
class UndoHistory {
  public:
    // Appends the planes as the new last undo item.
    void Push(const Surface& mask, const Surface& image);
    // Moves the last undo item to the redo list and answers the state to restore; nothing when
    // the undo list holds the first snapshot only.
    const PlaneSnapshot* Undo();
    // Moves the last redo item back and answers it; nothing when the redo list is empty.
    const PlaneSnapshot* Redo();
    void ClearRedo() { m_redoList.clear(); }
    // Empties both lists and restarts the counter.
    void Clear();

    bool CanUndo() const { return m_undoList.size() > 1; }
    bool CanRedo() const { return !m_redoList.empty(); }
    std::size_t UndoCount() const { return m_undoList.size(); }
    std::size_t RedoCount() const { return m_redoList.size(); }
    std::int32_t UndoKey() const { return m_undoKey; }
    // The last undo item, the state the planes show; null before the first Push.
    const PlaneSnapshot* Last() const { return m_undoList.empty() ? nullptr : &m_undoList.back(); }

  private:
    std::vector<PlaneSnapshot> m_undoList;
    std::vector<PlaneSnapshot> m_redoList;
    std::int32_t m_undoKey = 0;
};

}  // namespace glora
