/*
 * Runs a level from loading to reward: it fills the mouth with teeth, walks through the level's
 * activities and reacts to the tool every frame. Loaded game data triggers the first LoadLevel;
 * StartGame then begins the activities, and OnUpdate feeds the current one until its mean
 * completion calls NextActivity. Running out of activities wins through LevelEnd, while a mood
 * that has sunk too low loses through the same method. Cleaning and engraving share one painter,
 * which is lent to a single tooth at a time and must be handed back before the tooth or the
 * activity changes.
 */
#include "game/gameplay/GameManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/math/SaturatingCast.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "game/app/ApplicationManager.h"
#include "game/tools/InputManager.h"
#include "game/tools/ToolController.h"
#include "game/tools/ToolSelector.h"

namespace Tandor {

namespace {
constexpr float kRayLength = 200;
constexpr float kFillingRadius = 0.02f;
constexpr float kCuttingRadius = 0.01f;
constexpr float kStartMood = 150;
// The comparison is strict: a mood of exactly 10 plays on.
constexpr float kLosingMood = 10;

bool IsMoving() {
    return InputControllers::InputManager::isMoving();
}
} // namespace

// ---- creation and data ---------------------------------------------------------------------------

void GameManager::OnCreate() {
    if (engine::Camera* main = engine::Camera::Main(GetWorld())) main->requestDepthTexture = true;
    // Paired with the Remove in OnDestroy; without it the event would go on calling a destroyed
    // object.
    GameDatas::onLoadComplete.Add(this, &GameManager::OnGameDataLoaded);
    RegisterInstance();
}

void GameManager::OnDestroy() {
    GameDatas::onLoadComplete.Remove(this, &GameManager::OnGameDataLoaded);
}

void GameManager::OnGameDataLoaded() {
    // Only remembers the saved skin in m_appliedSkin; handing a skin to m_skinManager is
    // ApplySkin's job.
    const GameDatas& datas = ApplicationManager::datas();
    const GameAssets& assets = ApplicationManager::assets();
    if (const auto* skins = assets.SkinsOfType(datas.selectedSkinType())) {
        const int id = datas.selectedSkinId();
        // A saved id outside the catalogue leaves the skin as it is rather than reading past the end.
        if (id >= 0 && static_cast<std::size_t>(id) < skins->size())
            m_appliedSkin = (*skins)[static_cast<std::size_t>(id)];
    }
    LoadLevel(ChooseLevel(), false);
    ChangeActivity(Activity::None, Activity::None);
    // Set last, because OnUpdate does nothing before it and would otherwise run without a loaded
    // level.
    m_initialized = true;
}

Level& GameManager::ChooseLevel() {
    GameAssets& assets = ApplicationManager::assets();
    const int index = ApplicationManager::datas().level();
    // With 20 authored levels, indices 0 to 19 pick one of them and 20 onwards fill randomLevel,
    // which gets the index as its argument. A negative index is generated as well.
    if (index >= 0 && static_cast<std::size_t>(index) < assets.levels.size())
        return *assets.levels[static_cast<std::size_t>(index)];
    return assets.randomLevel->GenerateRandom(GetWorld(), index);
}

// ---- level load ----------------------------------------------------------------------------------

void GameManager::LoadLevel(Level& level, bool /*retry*/) {
    // Assets are reference-counted: whatever the last level alone used is already released.
    m_lastTouchedTeeth = nullptr;
    if (m_winParticles) m_winParticles->Stop();
    // The full count; UpdateStars can only lower it until the next load.
    m_starCount = 3;
    m_currentLevel = &level;
    randomCharacterVisual();
    engine::RenderSettings::Of(GetWorld()).backgroundMaterial = level.BackgroundMaterial();

    // Removed at once, not at the end of the frame, so the former teeth are gone before new ones
    // go under the same slots.
    for (const auto& tooth : m_teeth)
        if (tooth) GetWorld().DestroyImmediate(tooth->GetObject());
    m_teeth.clear();
    // More teeth than slots is broken content: the extra teeth are left out rather than misplaced.
    const std::size_t count = std::min(level.teeth.size(), m_teethParents.size());
    for (std::size_t i = 0; i < count; ++i) {
        Teeth* entry = level.teeth[i].Get();
        engine::Object* slot = m_teethParents[i].Get();
        // An empty entry or slot is skipped without a placeholder, so an index into m_teeth need
        // not be the slot's number.
        if (!entry || !slot) continue;
        Teeth* tooth = nullptr;
        // A generated level's teeth are used directly: they are moved under the slot, and their
        // local transform is reset so that they sit exactly on it. An authored level's teeth are
        // templates, so a copy is made and the catalogue entry stays unchanged for the next time
        // the level is played.
        if (level.isRandomLevel) {
            engine::Object& object = entry->GetObject();
            object.SetParent(slot, false);
            object.GetTransform().localPosition = glm::vec3(0.f);
            object.GetTransform().localRotation = glm::quat(1, 0, 0, 0);
            object.GetTransform().localScale = glm::vec3(1.f);
            tooth = entry;
        } else {
            tooth = GetWorld().Instantiate(entry->GetObject(), slot).GetComponent<Teeth>();
        }
        // May add an empty reference when the copy has no Teeth component, which is why loops over
        // m_teeth test each entry.
        m_teeth.emplace_back(tooth);
    }

    // Entry 0 is None and is never started by NextActivity, which advances before it looks. A
    // level with removing and cutting gets None, Removing, Cutting.
    m_currentActivity = 0;
    m_activities = {Activity::None};
    if (level.useRemoving()) m_activities.push_back(Activity::Removing);
    if (level.useCleaning()) m_activities.push_back(Activity::Cleaning);
    if (level.useRepairing()) m_activities.push_back(Activity::Repairing);
    if (level.useCutting()) m_activities.push_back(Activity::Cutting);
    if (level.useEngraving()) m_activities.push_back(Activity::Engraving);
    // The picture is taken later in the frame, once the caller has finished its own changes.
    StartCoroutine(TakeBeforePicture());
}

engine::Coroutine GameManager::TakeBeforePicture() {
    // Waiting for the end of the frame lets the new teeth and the patient's new look settle before
    // the camera renders them into m_beforeRT.
    co_await engine::WaitForEndOfFrame{};
    if (m_screenShotCamera) {
        m_screenShotCamera->targetTexture = m_beforeRT;
        m_screenShotCamera->Render();
    }
}

// ---- the run -------------------------------------------------------------------------------------

void GameManager::StartGame() {
    // The state becomes Game at once, but the first activity starts after the short wait in
    // StartSequence. OnUpdate has no work for None or End, so a level that is freshly loaded idles
    // during that time.
    StartCoroutine(StartSequence());
    m_gameState = GameState::Game;
    if (m_gamePlayCamera) m_gamePlayCamera->SetActive(true);
    if (m_eyesFollowTarget) SetEyeFollowTarget(*m_eyesFollowTarget);
}

engine::Coroutine GameManager::StartSequence() {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForSeconds{0.08};
    NextActivity();
}

void GameManager::NextActivity() {
    // For None, Removing, Cutting the first call starts Removing and announces Cutting as next,
    // the second starts Cutting with None as next, and the third wins. A level without any
    // activity wins on the first call.
    ++m_currentActivity;
    if (m_currentActivity >= static_cast<int>(m_activities.size())) {
        LevelEnd(true);
        return;
    }
    const auto index = static_cast<std::size_t>(m_currentActivity);
    const Activity next = index + 1 < m_activities.size() ? m_activities[index + 1] : Activity::None;
    ChangeActivity(m_activities[index], next);
}

// Takes the painter back from the tooth being painted. While a tooth is open its material shows
// the painter's canvas and its own texture sits in the painter's base material; closing saves the
// painting and gives the tooth the base material's texture. Does nothing when no tooth is open.
void GameManager::CloseOpenTooth(Activity ending) {
    Teeth* open = m_lastTouchedTeeth.Get();
    // Only these two activities lend out the canvas, so for the others there is nothing to give
    // back.
    if (!open || !m_texturePainter || (ending != Activity::Cleaning && ending != Activity::Engraving)) return;
    TexturePainter& painter = *m_texturePainter;
    // Has to run before the base material's texture is read below, so that the tooth receives the
    // state after the save.
    painter.SaveTexture();
    // Engraving paints the overlay's mask and cleaning the tooth's main texture, so each result
    // returns to the place it was borrowed from.
    if (ending == Activity::Engraving) {
        if (engine::Material* overlay = open->engravingMaterial())
            overlay->SetTexture("_MaskTex", painter.baseMaterial->mainTexture());
    } else {
        open->material()->mainTexture(painter.baseMaterial->mainTexture());
    }
    // Marks the painter as free: a second call does nothing, and the next hit opens its tooth
    // anew, even if it is the same one.
    m_lastTouchedTeeth = nullptr;
}

void GameManager::ChangeActivity(Activity activity, Activity nextActivity) {
    // Must see the activity that is ending, hence before m_activity changes: it decides whether
    // the painting goes back as a mask or as a main texture.
    CloseOpenTooth(m_activity);
    // Undoes the blinking started on the same teeth by the Cutting case below.
    if (m_activity == Activity::Cutting)
        for (const auto& tooth : m_teeth)
            if (tooth && tooth->HaveCutting()) tooth->StopBlinking();

    m_activity = activity;
    // A drill that was working falls silent with its activity, not when its tool leaves the view.
    for (const auto* drill : {&m_repairingSound, &m_cuttingSound})
        if (engine::AudioSource* sound = drill->Get()) sound->Stop();
    if (activity != Activity::None)
        for (const auto& tooth : m_teeth)
            if (tooth) tooth->StopParticles();
    if (m_toolSelector) m_toolSelector->ChangeTool(activity);
    if (m_toolController) {
        m_toolController->SetEnabled(activity != Activity::None);
        if (activity != Activity::None) m_toolController->ResetPosition();
    }
    // Listeners are told after the tool has changed, but before the teeth are prepared for the new
    // activity.
    OnActivityChange(activity, nextActivity);

    for (const auto& tooth : m_teeth) {
        if (!tooth) continue;
        tooth->SetBaseObjectActive(activity == Activity::Cutting);
        // Each tooth is switched off first, and the cases below switch on those with work to do.
        // Without this, targets from the previous activity would still take hits.
        tooth->ActivateRaycastTarget(false);
    }
    TexturePainter* painter = m_texturePainter.Get();
    switch (activity) {
    case Activity::Cleaning:
        for (const auto& tooth : m_teeth)
            if (tooth && tooth->HaveCleaning()) tooth->ActivateRaycastTarget(true);
        if (painter) {
            painter->brushColor = engine::Color(1, 1, 1, 1);
            painter->brushSize = 1.5f;
        }
        break;
    case Activity::Repairing:
        // Every tooth gets the edit mode; UpdateDeforming later limits the mesh changes to teeth
        // that need repairing. No raycast targets are needed, since this activity hands the tool's
        // transform to each mesh instead of casting a ray.
        for (const auto& tooth : m_teeth)
            if (tooth) tooth->SetEditMode(TeethMeshControler::EditMode::Cavity);
        break;
    case Activity::Cutting:
        for (const auto& tooth : m_teeth) {
            if (!tooth) continue;
            tooth->SetEditMode(TeethMeshControler::EditMode::Deform);
            if (tooth->HaveCutting()) tooth->StartBlinking();
        }
        break;
    case Activity::Removing:
        for (const auto& tooth : m_teeth)
            if (tooth && tooth->HaveRemoving()) tooth->ActivateRaycastTarget(true);
        break;
    case Activity::Engraving:
        for (const auto& tooth : m_teeth) {
            if (!tooth || !tooth->HaveEngraving()) continue;
            tooth->ActivateRaycastTarget(true);
            // The preview blinks until the tooth is opened for painting in
            // HitTestUVPositionEngraving.
            tooth->StartEngravePreviewBlinking();
        }
        if (painter) {
            painter->brushColor = engine::Color(1, 1, 1, 1);
            painter->brushSize = 5;
        }
        break;
    // Leaves every tooth off as a raycast target, which suits the menu and the result screen.
    case Activity::None:
    case Activity::End:
        break;
    }
}

void GameManager::OnUpdate() {
    // Stops the work in the menu and after the end, since LevelEnd sets the state to End.
    if (!m_initialized || m_gameState != GameState::Game) return;
    switch (m_activity) {
    case Activity::Cleaning:
        UpdateCleaning();
        break;
    case Activity::Repairing:
        // A missing tool passes nullptr: no mesh changes then, but mood and completion are still
        // handled.
        UpdateDeforming(m_toolSelector ? m_toolSelector->RepairTool() : nullptr, kFillingRadius,
                        m_repairingParticle.Get(), m_repairingSound.Get(), false);
        break;
    case Activity::Cutting:
        UpdateDeforming(m_cuttingBurOrigin ? &m_cuttingBurOrigin->GetTransform() : nullptr, kCuttingRadius,
                        m_cuttingParticle.Get(), m_cuttingSound.Get(), true);
        break;
    case Activity::Removing:
        // Each replaced tooth counts 1, so the mean is the share replaced. With 12 such teeth, 11
        // give about 0.917 and the activity goes on; the twelfth ends it. No MoodUpdate runs here,
        // so a mood lowered meanwhile takes effect in a later activity that has one.
        CompletionStep([](const Teeth& t) { return t.HaveRemoving(); },
                       [](const Teeth& t) { return t.IsReplaced() ? 1.f : 0.f; }, 1.f,
                       [](float mean) { return mean > 0.95f; });
        break;
    case Activity::Engraving:
        UpdateEngraving();
        break;
    case Activity::None:
    case Activity::End:
        break;
    }
}

template <class HasWork, class Value, class Ends>
void GameManager::CompletionStep(HasWork hasWork, Value value, float progressScale, Ends ends) {
    // Averages a completion value over the teeth that have the work, reports it as progress and
    // moves on once `ends` accepts the mean. Teeth without the work are left out of the divisor,
    // so they neither help nor hold back.
    float sum = 0;
    int n = 0;
    for (const auto& tooth : m_teeth) {
        if (!tooth || !hasWork(*tooth)) continue;
        sum += value(*tooth);
        ++n;
    }
    if (n == 0) return; // no tooth has the work: nothing to measure
    const float mean = sum / static_cast<float>(n);
    // Dividing by the scale makes the bar full at the threshold: in cleaning a mean of 0.475 is
    // shown as 0.5. The last report can be slightly above 1, as 0.96 / 0.95 is about 1.01.
    OnProgressUpdate(mean / progressScale);
    // Kept as the last step, because it can change the activity or end the level; code after it
    // could not rely on m_activity.
    if (ends(mean)) NextActivity();
}

void GameManager::UpdateCleaning() {
    MoodUpdate();
    if (m_activity != Activity::Cleaning) return; // the mood check ended the level
    glm::vec3 uv;
    // The hit test also opens the tooth and recalculates its completion, so it comes last in the
    // condition and runs only while painting. DoAction has to follow it, when the canvas already
    // belongs to the tooth that was hit.
    if (m_isPainting && m_cleaningToolOrigin && m_texturePainter &&
        HitTestUVPositionleaning(uv, m_cleaningToolOrigin->GetTransform()))
        m_texturePainter->DoAction(uv);
    // Progress is measured only while the input moves, so holding still neither reports progress
    // nor ends the activity.
    if (IsMoving())
        CompletionStep([](const Teeth& t) { return t.HaveCleaning(); },
                       [](const Teeth& t) { return t.CleaningCompletion; }, 0.95f,
                       [](float mean) { return mean > 0.95f; });
}

void GameManager::UpdateDeforming(const engine::Transform* tool, float radius,
                                  engine::ParticleSystem* particles, engine::AudioSource* sound,
                                  bool onlyWhileMoving) {
    MoodUpdate();
    // Read after MoodUpdate, which may have ended the level; the activity is then End and the
    // method stops here.
    const Activity running = m_activity;
    if (running != Activity::Repairing && running != Activity::Cutting) return;
    const bool filling = running == Activity::Repairing;
    // Adds up what ModifyMesh returns for each tooth with this work; a positive sum is taken as
    // the tool being in contact.
    int sum = 0;
    if (tool)
        for (const auto& tooth : m_teeth)
            if (tooth && (filling ? tooth->HaveRepairing() : tooth->HaveCutting()))
                sum += tooth->ModifyMesh(*tool, radius);
    // The particles and the sound are started only when not already playing, so steady contact
    // lets them run on instead of restarting each frame. The haptic pulse has no such check and is
    // sent every frame of contact.
    if (sum > 0) {
        if (ApplicationManager::datas().isVibrationActive())
            GetWorld().GetPlatform().GetHaptics().Play(engine::Haptics::Impact::Light);
        if (particles && !particles->IsPlaying()) particles->Play();
        if (sound && sound->IsActiveAndEnabled() && !sound->IsPlaying()) sound->Play();
    } else {
        if (particles && particles->IsPlaying()) particles->Stop();
        if (sound) sound->Stop();
    }
    // Comes after the effects, so they stop on lost contact even when the input rests. Cutting is
    // measured only during movement, whereas filling is measured every frame.
    if (onlyWhileMoving && !IsMoving()) return;
    // The scale of 1 reports the plain mean, so the activity ends with the bar at 0.94 or a little
    // above, not necessarily at 1.
    if (filling)
        CompletionStep([](const Teeth& t) { return t.HaveRepairing(); },
                       [](const Teeth& t) { return t.RepairingCompletion; }, 1.f,
                       [](float mean) { return mean >= 0.94f; });
    else
        CompletionStep([](const Teeth& t) { return t.HaveCutting(); },
                       [](const Teeth& t) { return t.CuttingCompletion; }, 1.f,
                       [](float mean) { return mean >= 0.94f; });
}

void GameManager::UpdateEngraving() {
    MoodUpdate();
    // Unlike cleaning, engraving also stops painting while the input rests. The activity test
    // catches a level that the mood check has just ended.
    if (m_activity != Activity::Engraving || !IsMoving()) return;
    glm::vec3 uv;
    if (m_isPainting && m_engravingToolOrigin && m_texturePainter &&
        HitTestUVPositionEngraving(uv, m_engravingToolOrigin->GetTransform()))
        m_texturePainter->DoAction(uv);
    // The scale equals the threshold, so a mean of 0.45 shows as half.
    CompletionStep([](const Teeth& t) { return t.HaveEngraving(); },
                   [](const Teeth& t) { return t.EngraveCompletion; }, 0.9f,
                   [](float mean) { return mean > 0.9f; });
}

// ---- level end -----------------------------------------------------------------------------------

void GameManager::LevelEnd(bool win) {
    if (m_gamePlayCamera) m_gamePlayCamera->SetActive(false);
    if (m_eyesDefaultTarget) SetEyeFollowTarget(*m_eyesDefaultTarget);
    // Set before anything else can run a frame: OnUpdate checks it, so no further work or mood
    // check follows.
    m_gameState = GameState::End;
    // Closes the open tooth, stops the drills and switches the targets off. It must come before
    // the picture below, which would otherwise show a tooth still borrowing the painter's canvas.
    ChangeActivity(Activity::End, Activity::None);
    if (!win) {
        // A loss leaves the level index and the coins as they are, so Restart chooses the same
        // index again.
        OnLevelEnd(false, m_moneyMultiplier);
        return;
    }
    if (m_screenShotCamera) {
        m_screenShotCamera->targetTexture = m_afterRT;
        m_screenShotCamera->Render();
    }
    if (m_winParticles) m_winParticles->Play();
    if (m_winSound && m_winSound->IsActiveAndEnabled()) m_winSound->Play();
    // Allows PickSkin to work once more after this win.
    m_skinPicked = false;
    GameDatas& datas = ApplicationManager::datas();
    // Advanced right away, so the next ChooseLevel already returns the following level; marking
    // the data dirty goes with it.
    datas.level(datas.level() + 1);
    datas.dirty(true);
    const auto& shop = ApplicationManager::config().shop;
    const std::uint64_t s =
        shop.baseCoinsWin + shop.coinsWinPerStar * static_cast<std::uint64_t>(m_starCount);
    // With a base of 10, 5 per star, 3 stars and a multiplier of 2, s is 25 and the reward 250.
    // The saturating cast keeps a float too large for 64 bits from being converted with an
    // undefined result.
    const float reward = 5.f * (m_moneyMultiplier * static_cast<float>(s));
    ApplicationManager::AddCoins(engine::SaturatingCast<std::uint64_t>(reward));
    StartCoroutine(WinSequence());
}

engine::Coroutine GameManager::WinSequence() {
    // The coins are already credited at this point; the wait delays only the event for listeners
    // and the patient's animation.
    co_await engine::WaitForSeconds{1.2};
    OnLevelEnd(true, m_moneyMultiplier);
    if (m_characterAnimator) m_characterAnimator->SetTrigger("Win");
}

void GameManager::Restart(bool retry) {
    // Picks by the current index: the next level after a win, the same index after a loss. Past
    // the authored levels this generates a new one each time, also on a retry.
    LoadLevel(ChooseLevel(), false);
    // A retry goes straight to Game; otherwise the Menu state keeps OnUpdate idle until StartGame.
    m_gameState = retry ? GameState::Game : GameState::Menu;
    m_mood = kStartMood;
    if (m_characterAnimator) m_characterAnimator->SetTrigger("Idle");
}

void GameManager::UpdateStars(int count) {
    // Stars can only be lost: at 2, a call with 3 leaves 2. Listeners are told even when nothing
    // changed.
    m_starCount = std::min(m_starCount, count);
    OnStarChanged(m_starCount);
}

void GameManager::AddCurrency(std::uint64_t currencyToAdd) {
    // Adds the amount as given; the win multiplier is not applied here.
    ApplicationManager::AddCoins(currencyToAdd);
}

// ---- the patient ---------------------------------------------------------------------------------

void GameManager::randomCharacterVisual() {
    const GameAssets& assets = ApplicationManager::assets();
    engine::Random& random = engine::Random::Shared();
    auto draw = [&random](const auto& table) {
        // The upper end is excluded, so a table of 5 gives index 0 to 4. An empty table has no
        // valid index, which is why each caller checks for that first.
        return table[static_cast<std::size_t>(random.Range(0, static_cast<int>(table.size())))];
    };
    auto tint = [](engine::MeshRenderer* renderer, const engine::Color& color) {
        if (renderer)
            if (engine::Material* material = renderer->GetMaterial(0)) material->color(color);
    };
    // Empty tables are broken content; the look then keeps what it had.
    if (!assets.SkinColors.empty()) {
        // Drawn once and used for the face and both gums, so that they match.
        const engine::Color skin = draw(assets.SkinColors);
        if (m_characterFaceMaterial) m_characterFaceMaterial->color(skin);
        tint(m_characterGumUp.Get(), skin);
        tint(m_characterGumDown.Get(), skin);
    }
    if (!assets.HairColors.empty()) {
        const engine::Color hair = draw(assets.HairColors);
        if (m_characterHairMaterial) m_characterHairMaterial->color(hair);
    }
    if (!assets.TShirtColors.empty()) tint(m_characterTShirtMaterial.Get(), draw(assets.TShirtColors));
    if (!assets.EyesTexture.empty()) {
        // One draw for both eyes, or they could differ.
        const auto eyes = draw(assets.EyesTexture);
        for (engine::MeshRenderer* eye : {m_characterEyeL.Get(), m_characterEyeR.Get()})
            if (eye)
                if (engine::Material* material = eye->GetMaterial(0)) material->mainTexture(eyes);
    }
    // Range gives 0 or 1, and the two hair objects get opposite states, so one of them shows at a
    // time.
    const bool boy = random.Range(0, 2) == 1;
    if (m_characterHairBoy) m_characterHairBoy->SetActive(boy);
    if (m_characterHairGirl) m_characterHairGirl->SetActive(!boy);
}

void GameManager::SetEyeFollowTarget(engine::Object& target) {
    // Overwrites source 0 instead of adding one, so the eyes leave their former target.
    for (engine::LookAtConstraint* eye :
         {m_characterLookAtConstraintEyeL.Get(), m_characterLookAtConstraintEyeR.Get()})
        if (eye) eye->SetSource(0, engine::ConstraintSource{&target, 1});
}

// Reports the mood every frame of the activities that call it, before the check, so listeners also
// get the value that loses the level. LevelEnd changes m_activity, so callers must look at it
// again before they go on.
void GameManager::MoodUpdate() {
    OnMoodChanged(m_mood);
    if (m_mood < kLosingMood) LevelEnd(false);
}

void GameManager::LowerMood(float amount) {
    // Does not end the level itself; the next MoodUpdate does. From the starting 150, more than
    // 140 has to be lost.
    m_mood -= amount;
}

void GameManager::ApplySkin(std::shared_ptr<Skin> skin) {
    // Copied before the parameter is moved from in the next line, and remembered even without a
    // skin manager.
    m_appliedSkin = skin;
    if (m_skinManager) m_skinManager->ApplySkin(std::move(skin));
}

void GameManager::PickSkin() {
    // One pick per win: LevelEnd clears the flag, and repeated calls until then do nothing.
    if (m_skinPicked) return;
    // Without an unlocked skin to pick, both the skin and the multiplier stay as they were.
    // LevelEnd has paid out by the time a pick follows a win, so the new multiplier counts for the
    // next reward.
    if (std::shared_ptr<Skin> skin = ApplicationManager::datas().GetRandomUnlockedSkin()) {
        switch (skin->SkinRarity()) {
        case Skin::Rarity::COMMON:
            m_moneyMultiplier = 1.0f;
            break;
        case Skin::Rarity::RARE:
            m_moneyMultiplier = 1.5f;
            break;
        case Skin::Rarity::EPIC:
            m_moneyMultiplier = 2.0f;
            break;
        }
        ApplySkin(std::move(skin));
    }
    // Set even when no skin was found, so that pick is used up as well.
    m_skinPicked = true;
}

// ---- painting hit tests --------------------------------------------------------------------------

Teeth* GameManager::HitTooth(const engine::Transform& rayOrigin, glm::vec2& uv) const {
    engine::RaycastHit hit;
    // The ray leaves the tool's origin along its forward direction, not the pointer, so what
    // counts is where the tool points.
    if (!engine::Physics::Raycast(GetWorld(), rayOrigin.Position(), rayOrigin.Forward(), kRayLength, hit))
        return nullptr;
    const auto* collider = dynamic_cast<const engine::MeshCollider*>(hit.collider);
    // Whatever the ray meets first stops it: a tooth that is no target hides the teeth behind it.
    if (!collider || !collider->sharedMesh || !hit.object->CompareTag("teeth")) return nullptr;
    // Has meaning only when a tooth is returned; the callers leave on nullptr before reading it.
    uv = hit.textureCoord;
    return hit.object->GetComponent<Teeth>();
}

bool GameManager::HitTestUVPositionleaning(glm::vec3& uvWorldPosition, const engine::Transform& rayOrigin) {
    glm::vec2 uv;
    Teeth* tooth = HitTooth(rayOrigin, uv);
    if (!tooth) return false;
    uvWorldPosition = {uv.x, uv.y, 0};
    // Recalculated at every hit, ahead of the caller's DoAction, and only for the tooth under the
    // tool.
    tooth->CalculateCleanCompletion();
    // Textures are swapped only when the tool reaches another tooth; staying on the same one just
    // paints on.
    if (tooth != m_lastTouchedTeeth.Get() && m_texturePainter) {
        TexturePainter& painter = *m_texturePainter;
        // The painter has one base material, so the former tooth must get its texture back before
        // that material is reused.
        CloseOpenTooth(Activity::Cleaning);
        // The order matters: the tooth's own texture moves to the base material first, and then
        // the canvas takes its place. The other way round, the canvas would become its own base
        // and the tooth's texture would be lost.
        painter.baseMaterial->mainTexture(tooth->material()->mainTexture());
        tooth->material()->mainTexture(painter.canvasTexture);
        m_lastTouchedTeeth = tooth;
    }
    return true;
}

bool GameManager::HitTestUVPositionEngraving(glm::vec3& uvWorldPosition, const engine::Transform& rayOrigin) {
    glm::vec2 uv;
    Teeth* tooth = HitTooth(rayOrigin, uv);
    if (!tooth) return false;
    tooth->CalculateEngravingCompletion();
    engine::Material* overlay = tooth->engravingMaterial();
    // Without an overlay there is no mask to paint; false keeps the caller from calling DoAction.
    if (!overlay) return false;
    if (tooth != m_lastTouchedTeeth.Get() && m_texturePainter) {
        TexturePainter& painter = *m_texturePainter;
        // The tooth being left blinks again as a preview, while the one being opened stops, so the
        // painted mask is seen steadily.
        if (Teeth* previous = m_lastTouchedTeeth.Get()) {
            CloseOpenTooth(Activity::Engraving);
            previous->StartEngravePreviewBlinking();
        }
        // As in cleaning, the present mask goes to the base material before the canvas replaces
        // it.
        painter.baseMaterial->mainTexture(overlay->GetTexture("_MaskTex"));
        overlay->SetTexture("_MaskTex", painter.canvasTexture);
        tooth->StopEngravePreviewBlinking();
        m_lastTouchedTeeth = tooth;
    }
    // The overlay may be scaled and shifted on the tooth, so the hit is converted to the overlay's
    // own coordinates. With scale 2 and offset -0.5, a hit at (0.25, 0.5) paints at (0, 0.5).
    const glm::vec2 painted = uv * overlay->mainTextureScale + overlay->mainTextureOffset;
    uvWorldPosition = {painted.x, painted.y, 0};
    return true;
}

} // namespace Tandor
