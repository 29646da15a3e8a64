// Indexes an NE module's resources, draws every icon and reads every group whole.
#include <cstddef>
#include <cstdint>

#include "platform/icons/fuzz/program_resources_fuzz.h"
#include "platform/icons/ne_resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return glora::FuzzProgramResources(
        data, size, glora::IconFileKind::kNe,
        [](const auto& bytes, auto& index) { return glora::IndexNeResources(bytes, index); });
}
