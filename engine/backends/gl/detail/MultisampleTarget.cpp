/*
 * Keeps one multisampled framebuffer that is built on demand. Request() only records the wanted
 * sample count and drops the old objects; Bind() does the GL work, and a zero m_samples means off
 * until the next Request(). A frame binds the target, draws, binds the destination for drawing and
 * then calls ResolveIntoBound().
 */
#include "engine/backends/gl/detail/MultisampleTarget.h"

#include "engine/backends/gl/detail/GlApi.h"

#include <algorithm>

namespace engine {

void MultisampleTarget::Request(int samples) {
    Release();
    m_samples = samples > 1 ? samples : 0;
}

bool MultisampleTarget::Bind(int width, int height) {
    if (m_samples == 0) return false;
    // Release() zeroes m_framebuffer, so a new sample count leads to a rebuild here even at an
    // unchanged size.
    if (!m_framebuffer || width != m_width || height != m_height) {
        Release();
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // The context's limit wins: 8 samples asked for where it allows 4 gives 4.
        const int samples = std::min(m_samples, static_cast<int>(most));
        if (samples <= 1) {
            m_samples = 0;
            return false;
        }
        m_width = width;
        m_height = height;
        glGenRenderbuffers(1, &m_colour);
        glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Release();
            m_samples = 0;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    return true;
}

void MultisampleTarget::ResolveIntoBound() const {
    // Only the read binding changes, so the caller's draw binding stays. A multisampled source
    // cannot be scaled in a blit, hence the equal rectangles.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void MultisampleTarget::Release() {
    if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
    if (m_colour) glDeleteRenderbuffers(1, &m_colour);
    if (m_depth) glDeleteRenderbuffers(1, &m_depth);
    m_framebuffer = m_colour = m_depth = 0;
}

} // namespace engine
