// Whether an OpenGL renderer string names a renderer that draws on the processor. Mesa's
// llvmpipe and softpipe (and its older swrast, "Software Rasterizer") report themselves to SDL as
// accelerated, yet every frame they show costs as much as converting it ourselves, and more.
#include <cstring>

#include "platform/backend/backend_internal.h"

namespace backend::detail {

bool IsSoftwareGlRenderer(const char* glRenderer) {
    if (glRenderer == nullptr) return false;
    static const char* const kSoftware[] = {"llvmpipe", "softpipe", "Software Rasterizer"};
    for (const char* name : kSoftware)
        if (std::strstr(glRenderer, name) != nullptr) return true;
    return false;
}

} // namespace backend::detail
