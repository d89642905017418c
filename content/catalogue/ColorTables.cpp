#include "content/catalogue/ColorTables.h"

namespace content {

std::vector<engine::Color> MakeSkinColors() {
    return {
        {1.00f, 0.88f, 0.79f}, // porcelain
        {0.99f, 0.82f, 0.70f}, // peach
        {0.96f, 0.76f, 0.60f}, // warm beige
        {0.90f, 0.68f, 0.50f}, // honey
        {0.80f, 0.58f, 0.42f}, // caramel
        {0.66f, 0.46f, 0.32f}, // bronze
        {0.52f, 0.35f, 0.25f}, // cocoa
    };
}

std::vector<engine::Color> MakeHairColors() {
    return {
        {0.16f, 0.11f, 0.09f}, // near black
        {0.36f, 0.22f, 0.13f}, // dark brown
        {0.58f, 0.36f, 0.18f}, // chestnut
        {0.95f, 0.80f, 0.45f}, // golden blonde
        {0.86f, 0.43f, 0.18f}, // ginger
        {0.98f, 0.60f, 0.74f}, // candy pink
        {0.42f, 0.62f, 0.98f}, // sky blue
    };
}

std::vector<engine::Color> MakeTShirtColors() {
    return {
        {0.96f, 0.30f, 0.33f}, // tomato
        {1.00f, 0.58f, 0.18f}, // tangerine
        {1.00f, 0.84f, 0.22f}, // sunflower
        {0.36f, 0.82f, 0.42f}, // grass
        {0.18f, 0.78f, 0.76f}, // turquoise
        {0.26f, 0.56f, 0.96f}, // cobalt
        {0.62f, 0.40f, 0.92f}, // violet
        {0.98f, 0.42f, 0.70f}, // bubblegum
    };
}

} // namespace content
