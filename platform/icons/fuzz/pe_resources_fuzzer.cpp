// Indexes a PE image's resources, draws every icon and reads every group whole.
#include <cstddef>
#include <cstdint>

#include "platform/icons/fuzz/program_resources_fuzz.h"
#include "platform/icons/pe_resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return glora::FuzzProgramResources(
        data, size, glora::IconFileKind::kPe,
        [](const auto& bytes, auto& index) { return glora::IndexPeResources(bytes, index); });
}
