#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/launcher.h"

namespace glora::test {

// Records what a program asked of the desktop and answers as told: every call succeeds while
// `accept` holds, and a refused start gives `refusal` as its reason.
class RecordingLauncher final : public Launcher {
  public:
    // How `calls` names paths: whole, or short enough to stay the same whatever temporary folder
    // a test works in (a program by its file name, a file by its folder's name and its own).
    enum class Names { kWhole, kShort };

    struct Start {
        std::filesystem::path program;
        std::vector<std::string> arguments;
    };

    explicit RecordingLauncher(Names names = Names::kWhole) : m_names(names) {}

    Status StartProgram(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments});
        calls.push_back("start " + Shown(program, 1) + (arguments.empty() ? "" : " +args"));
        return accept ? Status::Ok() : Status::Error(refusal);
    }
    bool OpenFile(const std::filesystem::path& file) override {
        calls.push_back("file " + Shown(file, 2));
        return accept;
    }
    bool OpenUrl(const std::string& url) override {
        calls.push_back("url " + url);
        return accept;
    }
    bool HandlesScheme(const std::string& scheme) override {
        return handledSchemes.empty() || handledSchemes.find(scheme) != std::string::npos;
    }

    bool accept = true;
    std::string refusal = "the program could not be started";
    // The schemes the desktop has programs for, blank-separated ("mailto https"); every scheme
    // while empty. "-" for none.
    std::string handledSchemes;

    // Every call in order: "start PROGRAM" (" +args" when it had arguments), "file FILE",
    // "url ADDRESS".
    std::vector<std::string> calls;
    // Every program start, with its arguments.
    std::vector<Start> starts;

  private:
    // The path whole, or its last `parts` parts.
    std::string Shown(const std::filesystem::path& path, int parts) const {
        if (m_names == Names::kWhole) return path.string();
        return parts == 1 ? path.filename().string()
                          : (path.parent_path().filename() / path.filename()).string();
    }

    Names m_names;
};

}  // namespace glora::test
