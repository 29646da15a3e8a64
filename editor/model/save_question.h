#pragma once

namespace glora {

// Asked before a changed document is replaced: answers true to go on (saved or discarded) and
// false to stay. The window implements it with its message box and the file commands.
class SaveQuestion {
  public:
    virtual ~SaveQuestion() = default;
    virtual bool QuerySave() = 0;
};

}  // namespace glora
