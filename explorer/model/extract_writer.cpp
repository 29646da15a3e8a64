/*
 * Builds OutputBytes in three forms: a group's pieces, an owned buffer, or borrowed bytes kept
 * alive by `keep`. It also formats numbered output names.
 */
#include "explorer/model/extract_writer.h"

#include <cstdio>
#include <utility>

namespace glora {

OutputBytes OutputBytes::Of(GroupFilePieces&& group, std::shared_ptr<const void> keep) {
    OutputBytes out;
    // The size is read before `group` is moved from.
    out.m_size = group.size;
    out.m_group = std::move(group);  // the directory's buffer moves, so its piece stays valid
    out.m_keep = std::move(keep);
    return out;
}

OutputBytes OutputBytes::Of(std::vector<std::uint8_t>&& bytes) {
    OutputBytes out;
    out.m_size = bytes.size();
    out.m_owned = std::move(bytes);
    // The single piece spans m_owned's buffer. A moved vector keeps that same buffer, so the span
    // stays valid when OutputBytes moves.
    out.m_pieces.assign(1, out.m_owned);
    return out;
}

OutputBytes OutputBytes::Borrowed(std::span<const std::uint8_t> bytes,
                                  std::shared_ptr<const void> keep) {
    OutputBytes out;
    out.m_size = bytes.size();
    out.m_pieces.assign(1, bytes);
    out.m_keep = std::move(keep);
    return out;
}

std::string OutputName(const std::string& stem, std::size_t index, const char* extension) {
    char number[24];
    // The index is padded to at least four digits: stem "a", index 5 and ".ico" give "a_0005.ico",
    // while 12345 stays "12345".
    std::snprintf(number, sizeof number, "%04zu", index);
    return stem + '_' + number + extension;
}

}  // namespace glora
