#pragma once
// Builds a GL shader program from vertex and fragment source, for every
// renderer that draws with its own shaders. Failures are content errors
// (a driver that rejects a shader): logged with their tag and the driver's
// message, answered with program 0, never thrown.

#include <string_view>

namespace engine {

// The linked program, or 0 when a shader did not compile or the program did
// not link. Needs the current context (GlContext); the caller deletes it.
unsigned link_gl_program(const char* vertex_source, const char* fragment_source, std::string_view log_tag);

}  // namespace engine
