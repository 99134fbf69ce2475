/*
 * Plays a set of tweens by seeking each to its own share of one common time. Insert claims a tween
 * and stretches the duration to cover it. Apply turns progress into time, first winds back, from
 * last to first, the tweens that are ahead of it, then moves the others forward in order. Release
 * kills what the sequence holds.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace Morvex {

Sequence::Ptr Sequence::New() {
    return std::static_pointer_cast<Sequence>(Tweens::Start(std::make_shared<Sequence>()));
}

Sequence::Ptr Sequence::Insert(float start, const TweenPtr& tween) {
    if (!IsActive() || _nested) throw Error("this sequence takes no more tweens");
    if (!tween || !tween->IsActive() || tween->_nested || tween.get() == this) throw Error("this tween is not free");
    // Written as a negation so that NaN fails too. A tween that loops forever has no finite total
    // time.
    if (!(start >= 0) || !std::isfinite(start + tween->totalTime())) throw Error("a sequence has to end");
    tween->_nested = true;
    _entries.push_back({start, tween});
    _duration = std::max(_duration, start + static_cast<float>(tween->totalTime()));
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

Sequence::Ptr Sequence::AppendInterval(float seconds) { return Append(std::make_shared<Tweener>(nullptr, seconds)); }

Sequence::Ptr Sequence::AppendCallback(Callback<void()> callback) {
    return Append(std::make_shared<Tweener>(nullptr, 0)->OnComplete(std::move(callback)));
}

void Sequence::Apply(float progress) {
    // Infinity at the end makes sure that rounding leaves no tween short of its own end.
    const double time = progress >= 1 ? Math::kInfinity : progress * duration();
    const bool restarts = std::exchange(_atEnd, progress >= 1) && !_atEnd && _loopType == LoopType::Restart;
    // By index, since callbacks may add tweens or end the sequence. What is undone is undone last to first.
    for (size_t i = _entries.size(); i-- > 0 && i < _entries.size();) {
        // A copy, which keeps the tween alive if a callback changes the list.
        const auto [start, tween] = _entries[i];
        // Time never gets back before a callback at the very start, yet each loop has to call it.
        if (restarts && tween->totalTime() == 0) tween->_begun = false;
        if (!tween->_begun || time - start >= tween->_time) continue;
        if (tween->totalTime() > 0) tween->Seek(std::max(time - start, 0.0));
        tween->_begun = time >= start;
    }
    for (size_t i = 0; i < _entries.size(); ++i) {
        const auto [start, tween] = _entries[i];
        if (time >= start && (!tween->_begun || tween->_time < tween->totalTime())) tween->Seek(time - start);
    }
}

void Sequence::Release() {
    for (const Entry& entry : std::exchange(_entries, {})) entry.tween->Kill();
}

}  // namespace Morvex
