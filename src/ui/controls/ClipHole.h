#pragma once

#include "engine/canvas/Image.h"
#include "engine/input/EventHandlers.h"
#include "engine/script/LuaValue.h"

namespace Tavlo {

/// The guide's overlay image, with a hole in it. It draws with a copy of its material, or of the hole's own when it
/// has none.
class ClipImage final : public Morvex::Image {
public:
    static void Describe(Morvex::Fields<ClipImage>& fields);

    /// Both in fractions of the overlay.
    void SetClipUV(Morvex::Vector2 center, Morvex::Vector2 size);
    bool IsInClipRect(Morvex::Vector2 uvPos) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPopulateMesh(Morvex::VertexList& mesh) override;

    Morvex::Vector2 _Center;
    Morvex::Vector2 _Size{0.25f, 0.5f};
    Morvex::Ref<Morvex::Material> _ownMaterial;
};

/// Keeps the overlay's hole over a target, lets through only the pointer events that hit that target, and tells the
/// scripts whether the player did what the guide asked.
class ClipHole final : public Morvex::Behaviour,
                       public Morvex::IPointerClickHandler,
                       public Morvex::IPointerDownHandler,
                       public Morvex::IPointerUpHandler,
                       public Morvex::IBeginDragHandler,
                       public Morvex::IDragHandler,
                       public Morvex::IEndDragHandler {
public:
    using Target = Morvex::Ref<Morvex::RectTransform>;
    using OnClickClipHoleCallback =
        Morvex::Callback<void(const Morvex::LuaValue& caller, const Target& targetTrans, bool inTarget)>;

    static void Describe(Morvex::Fields<ClipHole>& fields);

    const Target& targetRect() const { return _targetRect; }
    void SetTargetRect(const Target& target) { _targetRect = target; }
    Morvex::Ref<ClipImage> image() const;

    /// The player is to click the target. The callback is called only if there is a caller to hand back.
    void OnClipTarget(const Target& target, OnClickClipHoleCallback callback, Morvex::LuaValue caller);
    /// The player is to drag `srcRect` onto `dragRect`; presses and clicks are held back.
    void SetDragTarget(const Target& srcRect, const Target& dragRect, OnClickClipHoleCallback callback,
                       Morvex::LuaValue caller);
    void OffClipTarget();
    void UpdateClip();

    void OnPointerClick(Morvex::PointerEventData& event) override;
    void OnPointerDown(Morvex::PointerEventData& event) override;
    void OnPointerUp(Morvex::PointerEventData& event) override;
    void OnBeginDrag(Morvex::PointerEventData& event) override;
    void OnDrag(Morvex::PointerEventData& event) override;
    void OnEndDrag(Morvex::PointerEventData& event) override;

    /// Swallows the events that hit the target too.
    bool eatClickEvents = false;

private:
    enum class PassEventEnum { Down = 1, Up, Click };

    void OnUpdate() override { UpdateClip(); }

    bool ReCalculateUV(ClipImage& overlay) const;
    /// Whether the event counts as a hit. Without a target all do.
    bool OnEvent(PassEventEnum eventType, Morvex::PointerEventData& eventData);
    template <class Handler>
    bool PassTargetEvent(Morvex::PointerEventData& data, void (Handler::*function)(Morvex::PointerEventData&));
    template <class Handler>
    void ExecuteOnTarget(Morvex::PointerEventData& data, void (Handler::*function)(Morvex::PointerEventData&));
    bool PassDragEndEvent(Morvex::PointerEventData& data);
    bool IsDraggingTarget() const { return _isDraging && _dragRect && _targetRect && _targetRect != transform(); }
    void Report(bool inTarget) const;

    Target _targetRect;
    Target _dragRect;  // the destination, in drag mode
    OnClickClipHoleCallback _onClickCallback;
    Morvex::LuaValue _onClickCaller;
    bool _targetIsDowning = false;
    bool _isDraging = false;
    bool _passing = false;
};

}  // namespace Tavlo
