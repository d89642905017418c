#pragma once
// The application root object with its records: configuration, asset catalogue, player data.

namespace engine {
class Scene;
}

namespace content {

void BuildApplicationRoot(engine::Scene& scene);

} // namespace content
