/*
 * Default loading for any container: fetch the group through the virtual Group, then load from it,
 * spending the file's shared pixel budget.
 */
#include "platform/icons/icon_container.h"

namespace glora {

Status IconContainer::Load(int index, int cx, int cy, IconFileCosts& costs, LoadedIcon& out) const {
    IconGroup group;
    if (Status st = Group(index, costs, group); !st) return st;
    return LoadIconFromGroup(group, cx, cy, out, costs.pixels);
}

}  // namespace glora
