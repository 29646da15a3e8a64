/*
 * Keeps the two snapshot lists in step: Push appends a snapshot, and Undo and Redo each move one
 * item across and answer the new last undo item.
 */
#include "editor/model/undo_history.h"

#include <utility>

namespace glora {

void UndoHistory::Push(const Surface& mask, const Surface& image) {
    ++m_undoKey;
    m_undoList.push_back(PlaneSnapshot{mask, image, m_undoKey});
}

const PlaneSnapshot* UndoHistory::Undo() {
    if (!CanUndo()) return nullptr;
    m_redoList.push_back(std::move(m_undoList.back()));
    m_undoList.pop_back();
    // CanUndo ensured two items, so one remains here; the pointer lasts until the undo list next
    // changes.
    return &m_undoList.back();
}

const PlaneSnapshot* UndoHistory::Redo() {
    if (!CanRedo()) return nullptr;
    m_undoList.push_back(std::move(m_redoList.back()));
    m_redoList.pop_back();
    return &m_undoList.back();
}

void UndoHistory::Clear() {
    m_undoList.clear();
    m_redoList.clear();
    m_undoKey = 0;
}

}  // namespace glora
