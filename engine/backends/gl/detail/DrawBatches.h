#pragma once
// Hands a frame's draws to a software rasteriser in batches. A binning rasteriser (llvmpipe) keeps
// every triangle handed to it, about 300 bytes each, until a flush has it rasterise them: a frame
// of 50k triangles, held whole, is 10 MB at its peak. Here the work so far is flushed behind a
// fence after every batch of triangles, once the batch before has been rasterised: at most two
// batches are held, and the driver's threads rasterise one while the next is binned. Off (as at
// first), draws go to the driver as they come, as a GPU wants them.

#include <cstddef>

namespace engine {

class DrawBatches {
public:
    DrawBatches() = default;
    ~DrawBatches(); // frees what Release() has not
    DrawBatches(const DrawBatches&) = delete;
    DrawBatches& operator=(const DrawBatches&) = delete;

    void SetTrianglesPerBatch(std::size_t triangles); // 0: off
    std::size_t TrianglesPerBatch() const { return m_trianglesPerBatch; }
    // Counts the triangles of a draw just issued; ends the batch once it holds enough.
    void Drawn(std::size_t triangles);
    void Release(); // frees the fence; needs the GL context current

private:
    std::size_t m_trianglesPerBatch = 0;
    std::size_t m_inBatch = 0;
    void* m_sent = nullptr; // the GLsync after the last batch sent, until it is waited for
};

} // namespace engine
