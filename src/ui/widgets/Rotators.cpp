#include "ui/widgets/Rotators.h"

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void Spinner::Describe(Fields<Spinner>& fields) {
    fields.Add("Progress", &Spinner::Progress);
    fields.Add("RotationSpeed", &Spinner::RotationSpeed);
}

void Spinner::OnUpdate() {
    if (Progress) Progress->Rotate({0, 0, RotationSpeed * Time::deltaTime()});
}

void UIRotation::Describe(Fields<UIRotation>& fields) { fields.Add("_angleSpeed", &UIRotation::_angleSpeed); }

// The z angle is applied first, so adding to it is a turn about the object's own axis.
void UIRotation::OnUpdate() { transform()->Rotate({0, 0, _angleSpeed * Time::deltaTime()}); }

}  // namespace Tavlo
