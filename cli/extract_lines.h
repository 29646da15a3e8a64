#pragma once

#include <ostream>

#include "explorer/model/extract_events.h"

namespace glora {

// glora extract's text lines: one line on the error stream for each file or icons left out and
// for each error of the run ("glora extract: PATH: reason"); outputs are only counted.
class ExtractLines : public ExtractEvents {
  public:
    explicit ExtractLines(std::ostream& err) : m_err(err) {}
    bool WantsOutputs() const override { return false; }
    void Output(const ExtractedOutput&) override {}
    void Skipped(const std::filesystem::path& path, std::string_view reason) override;
    void IconsFailed(const std::filesystem::path& path, std::size_t first, std::size_t count,
                     std::string_view reason) override;
    void PathMissing(const std::filesystem::path& path) final;
    void WriteFailed(const std::filesystem::path& output, std::string_view reason) final;

  private:
    std::ostream& m_err;
};

}  // namespace glora
