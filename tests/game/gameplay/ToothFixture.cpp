/*
 * Builds a small, complete tooth scene in code, so tests need no asset files. The world
 * constructor supplies the shared assets, then wires a painter with its camera, brush and canvas
 * into the game manager. Each tooth starts as a new template: mesh, renderer, collider and
 * deformation controller first, then the caller's point edits and tooth settings, and last an
 * instance that runs one frame. That order matters, since the instance must have its settings and
 * position before its first frame.
 */
#include "ToothFixture.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/physics/MeshCollider.h"

namespace testing_support {

namespace {

// The stain colour differs from pure white, so an untouched stained texture has no pixel that
// counts as cleaned.
std::shared_ptr<Tandor::GameAssets> ToothAssets() {
    auto assets = std::make_shared<Tandor::GameAssets>();
    assets->StainedTexture = SolidTexture({200, 170, 110, 255});
    assets->CleanedTexture = SolidTexture({255, 255, 255, 255});
    assets->CavityMaterial = std::make_shared<engine::Material>("Cavity");
    return assets;
}

std::shared_ptr<engine::Mesh> Square() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-0.05f, -0.05f, 0}, {0.05f, -0.05f, 0}, {0.05f, 0.05f, 0}, {-0.05f, 0.05f, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The winding makes the face look along -Z: for 0, 2, 1 the edges are (0.1, 0.1, 0) and (0.1,
    // 0, 0), whose cross product has z = -0.01.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// A round brush: opaque core, soft rim.
std::shared_ptr<engine::Texture2D> Brush() {
    auto brush = std::make_shared<engine::Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Distance from the centre in units of the radius; 15.5 is the midpoint of the indices
            // 0 to 31.
            const float d = std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f) / 16.f;
            // The rim fades linearly from 0.7 to 1, so d = 0.85 gives an alpha of 0.5. In the
            // corners d is about 1.37, and the clamp keeps alpha from going negative.
            const float a = d < 0.7f ? 1.f : std::max(0.f, (1.f - d) / 0.3f);
            brush->SetPixel(x, y, engine::Color32(engine::Color(1, 1, 1, a)));
        }
    return brush;
}

} // namespace

ToothWorld::ToothWorld() : GameWorld(ToothAssets()) {
    auto& controller = world->CreateObject("GameManager");
    game = &controller.AddComponent<Tandor::GameManager>();
    auto& canvas = world->CreateObject("Canvas");
    auto& container = canvas.CreateChild("Brushes");
    auto& camera = canvas.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 0.5f;
    auto& brush = world->CreatePrefab("Brush").AddComponent<engine::SpriteRenderer>();
    brush.sprite = Brush();
    brush.size = {0.05f, 0.05f};
    painter = &canvas.AddComponent<TexturePainter>();
    painter->brushContainer = &container;
    painter->brushObject = &brush;
    painter->canvasCam = &camera;
    painter->canvasTexture = std::make_shared<engine::RenderTexture>(256, 256);
    painter->baseMaterial = std::make_shared<engine::Material>("Unlit");
    game->m_texturePainter = painter;
    rayOrigin = &world->CreateObject("RayOrigin");
}

engine::Object& ToothWorld::MakeToothPrefab(const std::function<void(Tandor::TeethMeshControler&)>& author) {
    // The namespace must be spelled out, because inside the class the member of the same name
    // hides the free function. The counter gives each template its own name: tooth0, tooth1 and so
    // on.
    return testing_support::MakeToothPrefab(*world, "tooth" + std::to_string(prefabs++), author);
}

engine::Object& MakeToothPrefab(engine::World& world, const std::string& name,
                                const std::function<void(Tandor::TeethMeshControler&)>& author) {
    auto& prefab = world.CreatePrefab(name);
    auto mesh = Square();
    prefab.AddComponent<engine::MeshFilter>().sharedMesh = mesh;
    auto& renderer = prefab.AddComponent<engine::MeshRenderer>();
    auto overlay = std::make_shared<engine::Material>("MaskedOverlay");
    // An opaque black mask holds no white pixel, so it starts with nothing engraved.
    overlay->SetTexture("_MaskTex", SolidTexture({0, 0, 0, 255}));
    renderer.sharedMaterials = {std::make_shared<engine::Material>("Standard"), overlay};
    auto& collider = prefab.AddComponent<engine::MeshCollider>();
    collider.sharedMesh = mesh;
    auto& deformation = prefab.AddComponent<Tandor::TeethMeshControler>();
    // The controller has its mesh and is initialised before `author` selects or moves points.
    deformation.Init();
    if (author) author(deformation);
    auto& particles = prefab.AddComponent<engine::ParticleSystem>();
    auto& tooth = prefab.AddComponent<Tandor::Teeth>();
    tooth.m_meshRenderer = &renderer;
    tooth.m_teethMeshController = &deformation;
    tooth.m_cleanParticles = &particles;
    return prefab;
}

Tandor::Teeth& ToothWorld::AddTooth(const glm::vec3& position,
                                    const std::function<void(Tandor::Teeth&)>& setUp,
                                    const std::function<void(Tandor::TeethMeshControler&)>& author) {
    // Both callbacks act on the template, not on the returned instance.
    engine::Object& prefab = MakeToothPrefab(author);
    if (setUp) setUp(*prefab.GetComponent<Tandor::Teeth>());
    engine::Object& tooth = world->Instantiate(prefab);
    tooth.GetTransform().localPosition = position;
    tooth.SetTag("teeth");
    // Steps the whole world, so teeth added earlier advance by a frame as well.
    Step();
    return *tooth.GetComponent<Tandor::Teeth>();
}

// Moves the one shared ray origin, so a later call also changes the transform returned earlier.
// Aiming at (0.2, 0, 0) puts it at (0.2, 0, -1) with no rotation.
engine::Transform& ToothWorld::AimAt(const glm::vec3& point) {
    rayOrigin->GetTransform().localPosition = point - glm::vec3(0, 0, 1);
    rayOrigin->GetTransform().localRotation = glm::quat(1, 0, 0, 0);
    return rayOrigin->GetTransform();
}

} // namespace testing_support
