/*
 * Shows a large health total as a stack of equal bars, of which the current one, the one below it
 * and a trailing one are drawn. InitBlood must come first, as it sets the health per bar that
 * ChangeBlood divides by. ChangeBlood only sets targets, and OnUpdate then moves the fills towards
 * them. A target below 0 or above 1 means that the change runs into a neighbouring bar, which
 * CrossBar handles by shifting count, target and health together.
 */
#include "ui/widgets/MultiplyBloodBar.h"

#include "engine/canvas/text/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr float kNearEnough = 0.01f;
constexpr float kMostBars = 1e9f;

float MoveFill(const AsyncImage& bar, float target, float speed) {
    Image& image = *bar.image();
    // Covers a share of the remaining distance per call: from 0.5 towards 0 at speed 0.1 the fill
    // becomes 0.45.
    image.SetFillAmount(Math::Lerp(image.fillAmount(), target, speed));
    return image.fillAmount();
}

}  // namespace

void MultiplyBloodBar::Describe(Fields<MultiplyBloodBar>& fields) {
    fields.Add("useImage", &MultiplyBloodBar::useImage);
    fields.Add("nowBar", &MultiplyBloodBar::nowBar);
    fields.Add("middleBar", &MultiplyBloodBar::middleBar);
    fields.Add("nextBar", &MultiplyBloodBar::nextBar);
    fields.Add("countText", &MultiplyBloodBar::countText);
    fields.Add("colors", &MultiplyBloodBar::colors);
    fields.Add("colorSprites", &MultiplyBloodBar::colorSprites);
    fields.Add("slowSpeed", &MultiplyBloodBar::slowSpeed);
    fields.Add("quickSpeed", &MultiplyBloodBar::quickSpeed);
    fields.Add("middleBarSpeed", &MultiplyBloodBar::middleBarSpeed);
}

void MultiplyBloodBar::InitBlood(float curHp, float MaxHp, int bloodCount) {
    if (bloodCount < 1) throw Error("A health bar needs at least one bar, not {}", bloodCount);
    // Written as a negation so that NaN is refused as well.
    if (!(MaxHp > 0) || !std::isfinite(MaxHp)) throw Error("A health bar needs a full health above 0, not {}", MaxHp);
    if (cycleLength() == 0)
        throw Error("The health bar \"{}\" has no {}", name(), useImage ? "colorSprites" : "colors");
    if (!hasParts()) throw Error("The health bar \"{}\" lacks one of its bars or its text", name());

    // Rounded up to whole health: 1000 over 3 bars gives 334 each, so a full start shows 3 bars
    // with 332 in the top one.
    oneBarBlood = std::max(std::ceil(MaxHp / static_cast<float>(bloodCount)), 1.f);
    // NaN and negative health become 0, and the upper limit keeps the bar count within an int.
    const float health = curHp > 0 ? std::min(curHp, oneBarBlood * kMostBars) : 0;
    count = Math::CeilToInt(health / oneBarBlood);
    nowBlood = std::fmod(health, oneBarBlood);
    // An exact multiple means a full bar, not an empty one: 668 with 334 per bar is 2 bars, the
    // top one holding 334.
    if (nowBlood == 0 && health > 0) nowBlood = oneBarBlood;
    isBloodMove = false;  // or a change that is still under way would carry the new bar off
    // OnUpdate moves the trail while speed equals quickSpeed, so a zero also stops the trail when
    // quickSpeed is not 0.
    speed = 0;

    ShowBars();
    nowBar->image()->SetFillAmount(nowBlood / oneBarBlood);
    nextBar->gameObject()->SetActive(count > 1);
    middleBar->gameObject()->SetActive(false);
}

void MultiplyBloodBar::ChangeBlood(float number) {
    nowBlood += number;
    if (count == 0 && nowBlood > 0 && hasParts()) {  // it began without health, and now has its first bar
        count = 1;
        ShowBars();
    }
    nowTargetValue = nowBlood / oneBarBlood;
    isBloodMove = true;

    // Just a loss of at most one bar gets the trail; healing and larger losses hide it and move at
    // slowSpeed.
    const bool smallHit = number < 0 && -number <= oneBarBlood;
    speed = smallHit ? quickSpeed : slowSpeed;
    middleBar->gameObject()->SetActive(smallHit);
    if (!smallHit) return;
    PlaceTrail();
    // The trail starts from the fill now on show, which may still be on its way to an earlier
    // target.
    middleBar->image()->SetFillAmount(nowBar->image()->fillAmount());
    middleTargetValue = nowTargetValue;
}

void MultiplyBloodBar::OnUpdate() {
    if (!hasParts()) return;
    if (isBloodMove) MoveNowBar();
    if (speed == quickSpeed) MoveMiddleBar();
}

void MultiplyBloodBar::MoveNowBar() {
    const float fill = MoveFill(*nowBar, nowTargetValue, speed);
    // Lerp only approaches its target, so being within 0.01 counts as arrived.
    if (std::abs(fill - nowTargetValue) <= kNearEnough) isBloodMove = false;
    // An empty bar whose target is not above it passes to the bar below, a full one with a higher
    // target to the bar above. Both tests use the fill read before any crossing, so one update
    // crosses at most one bar.
    if (fill >= nowTargetValue && fill == 0) SubBlood();
    if (fill < nowTargetValue && fill == 1) AddBlood();
    nextBar->gameObject()->SetActive(count > 1);
}

void MultiplyBloodBar::MoveMiddleBar() {
    // On the last bar there is none for the trail to go on into.
    if (MoveFill(*middleBar, middleTargetValue, middleBarSpeed) > 0 || !middleBar->gameObject()->activeSelf()) return;
    PlaceTrail();
    middleBar->image()->SetFillAmount(1);
    // The trail crosses on its own, later or sooner than the current bar: a target of -0.2 becomes
    // 0.8 of the next bar.
    middleTargetValue += 1;
}

void MultiplyBloodBar::SubBlood() {
    PlaceTrail();
    // The last bar has none below it, so the count stays and the trail is hidden.
    count < 2 ? middleBar->gameObject()->SetActive(false) : CrossBar(-1);
}

void MultiplyBloodBar::AddBlood() { CrossBar(1); }

void MultiplyBloodBar::CrossBar(int step) {
    count += step;
    // Keeps the same total in terms of the new bar. With 100 per bar, 30 left and a loss of 50,
    // the target is -0.2 and the health -20; stepping down makes them 0.8 and 80, and the fill
    // restarts at 1.
    nowTargetValue -= static_cast<float>(step);
    nowBlood -= static_cast<float>(step) * oneBarBlood;
    nowBar->image()->SetFillAmount(step < 0);
    ShowBars();
}

void MultiplyBloodBar::ShowBars() const {
    ShowLook(*nowBar, count);
    ShowLook(*nextBar, count - 1);
    countText->SetText(fmt::format("X{}", count));
}

void MultiplyBloodBar::ShowLook(AsyncImage& bar, int place) const {
    const int length = cycleLength();
    if (length == 0) return;
    // The looks repeat over the bars. The added length handles a negative place: with no bars left
    // the next bar asks for -1, which is look 2 of 3.
    const int index = (place % length + length) % length;
    useImage ? bar.SetImageId(colorSprites[index].imageId) : bar.image()->SetColor(colors[index]);
}

void MultiplyBloodBar::PlaceTrail() const {
    const int below = nextBar->transform()->GetSiblingIndex();
    Transform& trail = *middleBar->transform();
    // Puts the trail directly after the next bar among its siblings. Taking it out from an earlier
    // place shifts the next bar down by one, so the old index `below` is then the right one; from
    // a later place it is `below + 1`.
    trail.SetSiblingIndex(trail.GetSiblingIndex() < below ? below : below + 1);
}

}  // namespace Tavlo
