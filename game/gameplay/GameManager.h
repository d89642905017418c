#pragma once
// The gameplay controller of the main scene: loads a level (a patient and a row of teeth), runs its
// treatments as a fixed sequence of activities, measures the running activity every frame, ends it
// by its threshold and ends the level with a coin reward. It owns no UI: the screens listen to its
// static events and call StartGame, NextActivity and Restart.

#include "engine/animation/Animator.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/particles/ParticleSystem.h"
#include "game/gameplay/Activity.h"
#include "game/gameplay/Level.h"
#include "game/gameplay/Skin.h"
#include "game/gameplay/SkinManager.h"
#include "game/gameplay/Teeth.h"
#include "game/gameplay/TexturePainter.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Tandor::Tools {
class ToolController;
} // namespace Tandor::Tools

namespace Tandor {

class ToolSelector;

class GameManager : public Singleton<GameManager> {
public:
    enum class GameState : std::int32_t { Menu = 0, Game = 1, End = 2 };

    // Scene references, set by the content.
    engine::Ref<ToolSelector> m_toolSelector;
    engine::Ref<engine::ParticleSystem> m_repairingParticle;
    engine::Ref<engine::ParticleSystem> m_cuttingParticle;
    engine::Ref<SkinManager> m_skinManager;
    engine::Ref<Tools::ToolController> m_toolController;
    engine::Ref<engine::Object> m_cuttingBurOrigin;
    engine::Ref<engine::Object> m_cleaningToolOrigin;
    engine::Ref<engine::Object> m_engravingToolOrigin;
    engine::Ref<engine::Object> m_gamePlayCamera; // the close-up view's object
    std::shared_ptr<engine::RenderTexture> m_beforeRT;
    std::shared_ptr<engine::RenderTexture> m_afterRT;
    engine::Ref<engine::Camera> m_screenShotCamera;
    engine::Ref<engine::Animator> m_characterAnimator;
    engine::Ref<engine::Object> m_characterHairGirl;
    engine::Ref<engine::Object> m_characterHairBoy;
    engine::Ref<engine::Object> m_eyesFollowTarget;
    engine::Ref<engine::Object> m_eyesDefaultTarget;
    engine::Ref<engine::LookAtConstraint> m_characterLookAtConstraintEyeL;
    engine::Ref<engine::LookAtConstraint> m_characterLookAtConstraintEyeR;
    std::shared_ptr<engine::Material> m_characterFaceMaterial;
    std::shared_ptr<engine::Material> m_characterHairMaterial;
    engine::Ref<engine::MeshRenderer> m_characterTShirtMaterial;
    engine::Ref<engine::MeshRenderer> m_characterGumUp;
    engine::Ref<engine::MeshRenderer> m_characterGumDown;
    engine::Ref<engine::MeshRenderer> m_characterEyeL;
    engine::Ref<engine::MeshRenderer> m_characterEyeR;
    engine::Ref<TexturePainter> m_texturePainter;
    engine::Ref<engine::ParticleSystem> m_winParticles;      // optional
    engine::Ref<engine::AudioSource> m_winSound;             // optional
    engine::Ref<engine::AudioSource> m_repairingSound;       // optional: a loop while the filling works
    engine::Ref<engine::AudioSource> m_cuttingSound;         // optional: a loop while the cutter works
    std::vector<engine::Ref<engine::Object>> m_teethParents; // the tooth slots, in slot order

    static inline engine::Event<Activity, Activity> OnActivityChange; // activity, the one after it
    static inline engine::Event<float> OnProgressUpdate;
    static inline engine::Event<int> OnStarChanged;
    static inline engine::Event<float> OnMoodChanged;
    static inline engine::Event<bool, float> OnLevelEnd; // win, money multiplier
    static inline engine::Event<Skin::Rarity> OnLevelUpdate;

    bool isPainting() const { return m_isPainting; }
    void isPainting(bool value) { m_isPainting = value; }

    void StartGame();
    void NextActivity();
    void Restart(bool retry);
    void ChangeActivity(Activity activity, Activity nextActivity);
    void LoadLevel(Level& level, bool retry);
    void LevelEnd(bool win);
    void UpdateStars(int count);
    void AddCurrency(std::uint64_t currencyToAdd);
    void AddMillion() {} // the money test control changes nothing

    // The patient.
    void PickSkin();
    void ApplySkin(std::shared_ptr<Skin> skin);
    void randomCharacterVisual();
    void SetEyeFollowTarget(engine::Object& target);
    void MoodUpdate();
    void LowerMood(float amount); // the next mood check ends the level once it is below 10

    // Painting hit tests: on a hit of a ray target, the paint position and the open tooth.
    bool HitTestUVPositionleaning(glm::vec3& uvWorldPosition, const engine::Transform& rayOrigin);
    bool HitTestUVPositionEngraving(glm::vec3& uvWorldPosition, const engine::Transform& rayOrigin);

    // Read access for the screens, the tools and the automation.
    GameState gameState() const { return m_gameState; }
    Activity activity() const { return m_activity; }
    const std::vector<Activity>& activities() const { return m_activities; }
    const std::vector<engine::Ref<Teeth>>& teeth() const { return m_teeth; }
    int starCount() const { return m_starCount; }
    float mood() const { return m_mood; }
    float moneyMultiplier() const { return m_moneyMultiplier; }
    const std::shared_ptr<Skin>& appliedSkin() const { return m_appliedSkin; }
    bool initialized() const { return m_initialized; }
    Teeth* lastTouchedTeeth() const { return m_lastTouchedTeeth.Get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnGameDataLoaded();
    Level& ChooseLevel();
    void CloseOpenTooth(Activity ending);
    void UpdateCleaning();
    // The effect and the sound run while the tool deforms a tooth.
    void UpdateDeforming(const engine::Transform* tool, float radius, engine::ParticleSystem* particles,
                         engine::AudioSource* sound, bool onlyWhileMoving);
    void UpdateEngraving();
    // Averages `value` over the teeth that have the work, sends the progress and ends by the threshold.
    template <class HasWork, class Value, class Ends>
    void CompletionStep(HasWork hasWork, Value value, float progressScale, Ends ends);
    Teeth* HitTooth(const engine::Transform& rayOrigin, glm::vec2& uv) const;
    engine::Coroutine TakeBeforePicture();
    engine::Coroutine StartSequence();
    engine::Coroutine WinSequence();

    GameState m_gameState = GameState::Menu;
    Activity m_activity = Activity::None;
    bool m_initialized = false;
    std::vector<engine::Ref<Teeth>> m_teeth;
    std::vector<Activity> m_activities;
    int m_currentActivity = 0;
    Level* m_currentLevel = nullptr;
    int m_starCount = 3;
    float m_mood = 150;
    float m_moneyMultiplier = 1;
    std::shared_ptr<Skin> m_appliedSkin;
    bool m_skinPicked = false;
    engine::Ref<Teeth> m_lastTouchedTeeth;
    bool m_isPainting = false;
};

} // namespace Tandor
