/*
 * Describes shapes as functions giving the distance from a point to the edge, negative inside,
 * together with a box that bounds them. The basic shapes compute that distance directly, while the
 * others wrap the functions of shapes passed in, so calls nest into a tree that is walked for each
 * point asked about. Captured values are copied or moved into the function, so a shape stands on
 * its own once made.
 */
#include "content/paint/Shape.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace content::paint {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// From the nearest point of the segment a-b to p.
glm::vec2 FromSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a, ap = p - a;
    // Clamping keeps the nearest point between the ends; a segment of no length counts as its
    // point a.
    const float along =
        glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(ap, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0.f;
    return ap - ab * along;
}

// The nearest edge gives the distance; the edges crossed by the ray along +x give the side.
float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& v) {
    float nearest = glm::dot(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const glm::vec2 b = FromSegment(p, v[i], v[j]);
        // Distances stay squared until the end, so one square root serves the whole outline.
        nearest = std::min(nearest, glm::dot(b, b));
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        const bool up = p.y >= v[i].y;
        const bool down = p.y < v[j].y;
        const bool left = e.x * w.y > e.y * w.x;
        // Either test is an edge crossed by the ray, one for each direction the edge can run. A
        // corner level with p counts as below it, so a ray through a shared corner is not counted
        // twice by mistake.
        if ((up && down && left) || (!up && !down && !left)) sign = -sign;
    }
    return sign * std::sqrt(nearest);
}

// `angle` brought into [from, from + 2 pi).
float Unwrap(float angle, float from) {
    // fmod keeps the sign of its input, hence the added turn and the second fmod: -pi / 2 from 0
    // becomes 3 pi / 2.
    return from + std::fmod(std::fmod(angle - from, kTau) + kTau, kTau);
}

glm::vec2 OnCircle(glm::vec2 centre, float radius, float angle) {
    return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

// The classic heart outline in a unit frame: the tip at (0, 0), the lobes up to y = 1.
float HeartDistance(glm::vec2 p) {
    p.x = std::abs(p.x);
    // Mirrored to the right half, the lobe is a circle about (0.25, 0.75) that meets the straight
    // side at (0.5, 0.5) and the notch at (0, 1).
    if (p.y + p.x > 1.f) return glm::length(p - glm::vec2(0.25f, 0.75f)) - std::sqrt(2.f) / 4.f;
    const float toTop = glm::dot(p - glm::vec2(0.f, 1.f), p - glm::vec2(0.f, 1.f));
    // Taking half of x + y from both coordinates leaves the offset from the diagonal y = x, the
    // heart's straight side; the max stops that side at the tip.
    const glm::vec2 toAxis = p - 0.5f * std::max(p.x + p.y, 0.f);
    return std::sqrt(std::min(toTop, glm::dot(toAxis, toAxis))) * (p.x > p.y ? 1.f : -1.f);
}

} // namespace

Shape Circle(glm::vec2 centre, float radius) {
    return {[=](glm::vec2 p) {
                const float dx = p.x - centre.x, dy = p.y - centre.y;
                return std::sqrt(dx * dx + dy * dy) - radius;
            },
            centre - radius, centre + radius};
}

Shape Ring(glm::vec2 centre, float radius, float width) {
    const float outer = radius + width / 2;
    // Measured from the middle line of the band: with radius 10 and width 4, a point 13 from the
    // centre is 1 outside and one 9 away is 1 inside.
    return {[=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - width / 2; },
            centre - outer, centre + outer};
}

Shape Box(glm::vec2 centre, glm::vec2 halfSize, float corner) {
    // A larger corner would make the straight sides negative in length.
    corner = std::min({corner, halfSize.x, halfSize.y});
    return {[=](glm::vec2 p) {
                const float qx = std::abs(p.x - centre.x) - halfSize.x + corner;
                const float qy = std::abs(p.y - centre.y) - halfSize.y + corner;
                const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
                // The first term measures outside the inner box, the second inside it. With half
                // sizes of 10 and a corner of 2, a point 11 to the right has qx = 3, so 3 + 0 - 2
                // = 1.
                return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - corner;
            },
            centre - halfSize, centre + halfSize};
}

Shape Capsule(glm::vec2 from, glm::vec2 to, float radius) {
    return {[=](glm::vec2 p) { return glm::length(FromSegment(p, from, to)) - radius; },
            glm::min(from, to) - radius, glm::max(from, to) + radius};
}

Shape Polygon(std::vector<glm::vec2> points) {
    // Fewer than three corners enclose nothing, so every point is infinitely far away, and
    // PolygonDistance can rely on v[0].
    if (points.size() < 3) return {[](glm::vec2) { return std::numeric_limits<float>::infinity(); }};
    glm::vec2 lo = points[0], hi = lo;
    for (const glm::vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {[v = std::move(points)](glm::vec2 p) { return PolygonDistance(p, v); }, lo, hi};
}

Shape Star(glm::vec2 centre, float outer, float inner, int points, float turn) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle =
            turn + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        // Sine for x and cosine for y put the first outer corner straight up, with a positive turn
        // going clockwise. Five points make ten corners, 36 degrees apart.
        corners.push_back(centre + r * glm::vec2(std::sin(angle), std::cos(angle)));
    }
    return Polygon(std::move(corners));
}

Shape Arc(glm::vec2 centre, float radius, float width, float from, float to) {
    // The sweep runs counterclockwise from `from`, even past zero: 3 pi / 2 to pi / 2 spans pi.
    const float span = Unwrap(to, from) - from;
    const glm::vec2 a = OnCircle(centre, radius, from), b = OnCircle(centre, radius, from + span);
    const float outer = radius + width / 2;
    return {[=](glm::vec2 p) {
                const glm::vec2 d = p - centre;
                if (Unwrap(std::atan2(d.y, d.x), from) - from <= span)
                    return std::abs(glm::length(d) - radius) - width / 2;
                // Beyond the sweep the nearer end point decides, which gives the stroke round
                // ends.
                return std::min(glm::length(p - a), glm::length(p - b)) - width / 2;
            },
            centre - outer, centre + outer};
}

Shape Heart(glm::vec2 centre, float size) {
    // The unit heart is about 1.2 wide and 1.1 high with its tip at the origin.
    const float scale = size / 1.15f;
    // Puts the heart's middle on the centre: size 115 has scale 100, its tip 55.2 below and its
    // lobes' tops about as far above.
    const glm::vec2 tip = centre - glm::vec2(0.f, 0.48f * size);
    return {[=](glm::vec2 p) { return HeartDistance((p - tip) / scale) * scale; }, centre - 0.62f * size,
            centre + 0.62f * size};
}

Shape Grown(Shape shape, float by) {
    // A negative `by` shrinks the shape but leaves the box as it was, which still holds it.
    return {[d = std::move(shape.distance), by](glm::vec2 p) { return d(p) - by; },
            shape.min - std::max(by, 0.f), shape.max + std::max(by, 0.f)};
}

Shape Union(Shape a, Shape b) {
    const glm::vec2 lo = glm::min(a.min, b.min), hi = glm::max(a.max, b.max);
    return {[da = std::move(a.distance), db = std::move(b.distance)](glm::vec2 p) {
                // The smaller or larger of two distances changes no faster than they do, which
                // Canvas::Blend needs to skip whole blocks.
                return std::min(da(p), db(p));
            },
            lo, hi};
}

Shape Subtract(Shape a, Shape b) {
    const glm::vec2 lo = a.min, hi = a.max;
    return {[da = std::move(a.distance), db = std::move(b.distance)](glm::vec2 p) {
                // Negating b's distance swaps its inside and outside; cutting can't reach past a,
                // so a's box serves.
                return std::max(da(p), -db(p));
            },
            lo, hi};
}

Shape Intersect(Shape a, Shape b) {
    // A point must be inside both shapes, so the overlap of their boxes is enough.
    const glm::vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.max, b.max);
    return {[da = std::move(a.distance), db = std::move(b.distance)](glm::vec2 p) {
                return std::max(da(p), db(p));
            },
            lo, hi};
}

Shape Moved(Shape shape, glm::vec2 offset) {
    return {[d = std::move(shape.distance), offset](glm::vec2 p) { return d(p - offset); },
            shape.min + offset, shape.max + offset};
}

Shape Rotated(Shape shape, glm::vec2 pivot, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    // The rotated bounds: the original box's corners turned, boxed again.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec2 corner :
         {shape.min, glm::vec2(shape.max.x, shape.min.y), shape.max, glm::vec2(shape.min.x, shape.max.y)}) {
        const glm::vec2 q = corner - pivot;
        const glm::vec2 turned = pivot + glm::vec2(c * q.x - s * q.y, s * q.x + c * q.y);
        lo = glm::min(lo, turned);
        hi = glm::max(hi, turned);
    }
    return {[d = std::move(shape.distance), pivot, c, s](glm::vec2 p) {
                const glm::vec2 q = p - pivot; // turned back by -radians
                // Turning keeps lengths, so the distance needs no rescaling, unlike in Heart.
                return d(pivot + glm::vec2(c * q.x + s * q.y, -s * q.x + c * q.y));
            },
            lo, hi};
}

} // namespace content::paint
