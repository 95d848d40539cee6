/*
 * Holds a plain framebuffer and, above one sample, a multi-sampled one beside it. Bind rebuilds
 * them when the size or the usable sample count changes, then binds the one to draw into. Resolve
 * must follow the drawing: it copies the samples into the plain frame, which is what readers get.
 */
#include "host/render/RenderTarget.h"

#include <algorithm>

namespace Host {

using namespace Engine;

namespace {

/// Samples that the driver takes: 1, 2 or 4, and no more than it offers.
int UsableSamples(int wanted)
{
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    int samples = 1;
    // Doubles while it fits: 8 wanted with 4 on offer gives 4, 3 wanted gives 2, and 0 gives 1.
    while (samples * 2 <= std::min(wanted, int(most)) && samples < 4)
        samples *= 2;
    return samples;
}

// Attaches to whichever framebuffer is bound, so the caller must bind its own first.
GLuint Attachment(GLenum format, int samples, Vector2Int size, GLenum point)
{
    GLuint renderbuffer = 0;
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, renderbuffer);
    return renderbuffer;
}

} // namespace

RenderTarget::~RenderTarget()
{
    Delete();
}

void RenderTarget::Delete()
{
    const GLuint framebuffers[] = {_drawFramebuffer, _resolveFramebuffer};
    glDeleteFramebuffers(2, framebuffers);
    const GLuint renderbuffers[] = {_drawColor, _drawDepth, _resolveColor, _resolveDepth};
    glDeleteRenderbuffers(4, renderbuffers);
    // GL ignores the name 0 when deleting, so zeroing the names lets Delete run again, or before
    // anything was made.
    _drawFramebuffer = _resolveFramebuffer = _drawColor = _drawDepth = _resolveColor = _resolveDepth = 0;
}

void RenderTarget::Bind(Vector2Int size, int wantedSamples)
{
    const int usable = UsableSamples(wantedSamples);
    // Compares the usable count, not the wanted one; otherwise a driver that offers fewer samples
    // would cause a rebuild on every call.
    if (size != _size || usable != _samples || !_resolveFramebuffer) {
        Delete();
        _size = size;
        _samples = usable;
        glGenFramebuffers(1, &_resolveFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
        _resolveColor = Attachment(GL_RGBA8, 1, size, GL_COLOR_ATTACHMENT0);
        if (_samples > 1) {
            glGenFramebuffers(1, &_drawFramebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
            _drawColor = Attachment(GL_RGBA8, _samples, size, GL_COLOR_ATTACHMENT0);
            _drawDepth = Attachment(GL_DEPTH24_STENCIL8, _samples, size, GL_DEPTH_STENCIL_ATTACHMENT);
        } else {
            // With one sample the plain frame is drawn into directly, so it needs the depth and
            // stencil itself.
            _resolveDepth = Attachment(GL_DEPTH24_STENCIL8, 1, size, GL_DEPTH_STENCIL_ATTACHMENT);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 1 ? _drawFramebuffer : _resolveFramebuffer);
}

void RenderTarget::Resolve()
{
    if (_samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
        // Only colour is resolved, and both rectangles are the same, as GL ES requires when
        // reading from a multi-sampled frame.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Host
