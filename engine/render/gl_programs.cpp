// Shader sources of the GL renderer, compiled with TINTED and CUTOUT defined or not.
#include "engine/render/gl_programs.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace sp {

namespace {

// Turns one pair of shader sources into program variants by putting #define lines ahead of them.
// buildGlProgram() compiles both stages with the same defines, so their varyings agree, then links
// them and points the sampler at texture unit 0. Compile and link failures are only logged: the
// caller gets a program id either way.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec2 v_texCoord;
#ifdef TINTED
attribute vec4 a_color;
varying vec4 v_color;
#endif
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
#ifdef TINTED
    v_color = a_color;
#endif
}
)";

// Atlas pages are 2048 wide: texture coordinates need more than mediump's 10 bits where offered.
const char* const kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
#ifdef TINTED
varying vec4 v_color;
#endif
void main() {
#ifdef TINTED
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
#else
    vec4 c = texture2D(u_texture, v_texCoord);
#endif
#ifdef CUTOUT
    if (c.a <= fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453)) discard;
#endif
    gl_FragColor = c;
}
)";

GLuint compile(GLenum kind, const std::string& defines, const char* source) {
    GLuint s = glCreateShader(kind);
    // GL joins the two strings in order, so the defines come before every #ifdef; with neither
    // variant chosen the first is empty.
    const char* parts[2] = {defines.c_str(), source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        log("GlRenderer: shader did not compile: %s", info);
    }
    return s;
}

}  // namespace

GlProgram buildGlProgram(bool tinted, bool cutout) {
    std::string defines;
    if (tinted) defines += "#define TINTED 1\n";
    // Cut out, a pixel is dropped when its alpha is at or below a pseudo-random value in [0, 1)
    // made from its window position. Alpha 0 always goes, alpha 1 stays, and alpha 0.25 keeps
    // about a quarter of the pixels.
    if (cutout) defines += "#define CUTOUT 1\n";
    const GLuint vs = compile(GL_VERTEX_SHADER, defines, kVertexShader);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, defines, kFragmentShader);
    GlProgram p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    // Locations take effect at linking, so they are bound first; fixed ones let the same attribute
    // setup serve each variant.
    glBindAttribLocation(p.id, GlProgram::kPosition, "a_position");
    glBindAttribLocation(p.id, GlProgram::kTexCoord, "a_texCoord");
    if (tinted) glBindAttribLocation(p.id, GlProgram::kColor, "a_color");
    glLinkProgram(p.id);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetProgramInfoLog(p.id, sizeof info, nullptr, info);
        log("GlRenderer: shader program did not link: %s", info);
    }
    // Attached shaders are only marked here and go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    p.projection = glGetUniformLocation(p.id, "u_projection");
    // glUniform1i sets the program in use, so this one must be current; it stays so on return.
    glUseProgram(p.id);
    glUniform1i(glGetUniformLocation(p.id, "u_texture"), 0);
    return p;
}

bool ignoresSourceColour(BlendFunc b) {
    // ZERO with ONE_MINUS_SRC_ALPHA gives false, as the source's alpha still scales the
    // destination; ZERO with ZERO gives true.
    if (b.src != GL_ZERO) return false;
    return b.dst != GL_SRC_COLOR && b.dst != GL_ONE_MINUS_SRC_COLOR && b.dst != GL_SRC_ALPHA &&
           b.dst != GL_ONE_MINUS_SRC_ALPHA;
}

}  // namespace sp
