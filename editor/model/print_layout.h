#pragma once

#include <string_view>

namespace glora {

// How large the printout is: n x f printer pixels (its size on paper depends on the printer), or
// n x f screen pixels at 96 per inch.
enum class PrintSizeUnit { kPrinterPixels = 0, kScreenPixels = 1 };

// Printed side of an n x n icon at scale `factor`, in printer pixels for a printer of
// `printerDpi` dots per inch.
int PrintedPixels(int n, int factor, PrintSizeUnit unit, int printerDpi);
// The scale of a "100%" ... "800%" item: its first digit (1 when there is none).
int PrintScaleOf(std::string_view item);

}  // namespace glora
