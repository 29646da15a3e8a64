#pragma once

#include <string>

namespace glora {

// The explorer's ways out to the rest of the suite and the desktop: help, the about box, the web
// page, a letter to the author, and the sibling programs. The window calls these; what they do
// is wired in at start-up.
class SuiteActions {
  public:
    enum class Program { kEditor, kTierset, kAni };

    virtual ~SuiteActions() = default;
    virtual void ShowHelp() {}
    virtual void ShowAbout() {}
    virtual void OpenWebSite() {}
    virtual void WriteToAuthor() {}
    virtual void StartProgram(Program) {}
};

}  // namespace glora
