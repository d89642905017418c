/*
 * Turns a skin's ownership into the look of one card. Configure stores the id and picture and
 * picks a state, and SetState derives the colours, padlock and greying from that state alone.
 * Cards are made by copying a template, so a copy needs its references remapped to its own images
 * and button, and its own material.
 */
#include "game/screens/ShopCard.h"

#include "engine/graphics/Material.h"

namespace Tandor::Scene::MainScene::UI {

namespace {

void Show(engine::Image* image, bool shown) {
    if (image) image->GetObject().SetActive(shown);
}

void Tint(engine::Image* image, engine::Color color) {
    if (image) image->color = color;
}

} // namespace

// Lists the members by hand, so a new setting must be added here or copies lose it. The references
// still point at the source's images and button until RemapReferences runs.
ShopCard::ShopCard(const ShopCard& other)
    : Cloneable(other), m_selectButton(other.m_selectButton), m_skinImage(other.m_skinImage),
      m_borderImage(other.m_borderImage), m_lockImage(other.m_lockImage), m_background(other.m_background),
      m_lockedItemColor(other.m_lockedItemColor), m_unlockedBGColor(other.m_unlockedBGColor),
      m_selectedBGColor(other.m_selectedBGColor), m_randomizeBGColor(other.m_randomizeBGColor),
      m_lockedBGColor(other.m_lockedBGColor), m_unlockedBorderColor(other.m_unlockedBorderColor),
      m_selectedBorderColor(other.m_selectedBorderColor), m_randomizeBorderColor(other.m_randomizeBorderColor),
      m_lockedBorderColor(other.m_lockedBorderColor), m_id(other.m_id), m_currentState(other.m_currentState) {}

// Without this, a copy would tint the images of the card it was cloned from and listen to that
// card's button.
void ShopCard::RemapReferences(const engine::CloneMap& map) {
    m_selectButton = map.Remap(m_selectButton);
    m_skinImage = map.Remap(m_skinImage);
    m_borderImage = map.Remap(m_borderImage);
    m_lockImage = map.Remap(m_lockImage);
    m_background = map.Remap(m_background);
}

void ShopCard::OnCreate() {
    // A copied card would otherwise share the material object. An image without one gets a
    // desaturating material, so SetState has an amount to set.
    if (engine::Image* image = m_skinImage.Get())
        image->material = image->material ? std::make_shared<engine::Material>(*image->material)
                                          : std::make_shared<engine::Material>(engine::kDesaturateShader);
    if (m_selectButton) m_selectButton->onClick.Add(this, &ShopCard::OnSelectClicked);
}

void ShopCard::OnDestroy() {
    if (m_selectButton) m_selectButton->onClick.Remove(this, &ShopCard::OnSelectClicked);
}

void ShopCard::OnSelectClicked() {
    onSelect(m_id);
}

void ShopCard::Configure(std::int32_t skinId, const std::shared_ptr<engine::Texture2D>& skinPreview,
                         bool isSelected, bool isUnlocked) {
    m_id = skinId;
    if (m_skinImage) m_skinImage->sprite.texture = skinPreview;
    // Selected is tested first, so it wins even if isUnlocked is false.
    SetState(isSelected ? State::Selected : isUnlocked ? State::Unlocked : State::Locked);
}

void ShopCard::SetState(State state) {
    m_currentState = state;
    // Randomize keeps the padlock, the darkened picture and the greying of a locked card; only its
    // background and border colours differ.
    const bool locked = state == State::Locked || state == State::Randomize;
    const engine::Color background = state == State::Locked      ? m_lockedBGColor
                                     : state == State::Randomize ? m_randomizeBGColor
                                     : state == State::Selected  ? m_selectedBGColor
                                                                 : m_unlockedBGColor;
    const engine::Color border = state == State::Locked      ? m_lockedBorderColor
                                 : state == State::Randomize ? m_randomizeBorderColor
                                 : state == State::Selected  ? m_selectedBorderColor
                                                             : m_unlockedBorderColor;
    Show(m_lockImage.Get(), locked);
    if (locked) Tint(m_lockImage.Get(), background);
    // White resets the tint, so a card that was locked before shows its picture in full colour.
    Tint(m_skinImage.Get(), locked ? m_lockedItemColor : engine::Color{1, 1, 1, 1});
    Tint(m_background.Get(), background);
    Tint(m_borderImage.Get(), border);
    if (m_skinImage && m_skinImage->material)
        m_skinImage->material->SetFloat(engine::kDesaturateAmount, locked ? kLockedEffectAmount : 0.f);
}

} // namespace Tandor::Scene::MainScene::UI
