#pragma once
// A multisampled colour and depth target of the screen's size: the cameras draw into it and it is
// resolved into the screen, for smooth edges where the GL context offers multisampling.

namespace engine {

class MultisampleTarget {
public:
    void Request(int samples); // 1 or fewer: off
    // Binds the target, made or remade at this size; false when off or when the context cannot
    // (it then stays off, silently: the screen is drawn without it).
    bool Bind(int width, int height);
    // Resolves the target into the framebuffer bound for drawing, of the same size.
    void ResolveIntoBound() const;
    void Release(); // frees the GPU objects; a later Bind() makes them again

private:
    unsigned m_framebuffer = 0;
    unsigned m_colour = 0;
    unsigned m_depth = 0;
    int m_width = 0;
    int m_height = 0;
    int m_samples = 0;
};

} // namespace engine
