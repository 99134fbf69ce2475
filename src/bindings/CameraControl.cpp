/*
 * Registers the camera, finger input, picking, shortcut and joystick components with the Lua
 * interface. A chain names a type in a module, then attaches methods, properties and fields
 * through pointers to members. Control later runs both ways: scripts call the methods, and the
 * callback fields are where scripts hook in to hear from the components. Property goes through
 * accessor functions while Field reaches the data member itself, which matters wherever a setter
 * exists beside a field. The cloth camera types go to the globals module and the rest to tavlo.
 */
#include "bindings/Binding.h"
#include "character/camera/ClothModelCameraManager.h"
#include "character/camera/MainCameraInput.h"
#include "character/input/FingerPostureListener.h"
#include "character/input/ScreenPicking.h"
#include "character/input/ShortCutManager.h"
#include "character/input/UIJoystick.h"
#include "engine/graphics/Camera.h"

namespace Tavlo {

// The string is the name scripts use and the pointer is what it leads to; the compiler does not
// compare the two. Renaming a member breaks the build here, but changing a string breaks scripts
// only once they run. Members listed below must be accessible to this free function, including
// those with a leading underscore.
void BindCameraControl(const Modules& modules) {
    using Controller = MainCameraController;
    // AddRenderLayer and RemoveRenderLayer have an int and a std::string overload, so the casts
    // pick one; without them the template could not deduce which function is meant. Both forms
    // share one script name: AddRenderLayer(8) is for the int form, AddRenderLayer("UI") for the
    // string form. Assigning the focusDistance field does not run SetFocusDistance, so code placed
    // in that setter is skipped on this path.
    modules.tavlo.Class<Controller, Behaviour>("MainCameraController")
        .Method("SetFirstPerson", &Controller::SetFirstPerson)
        .Method("GetFocusDistance", &Controller::GetFocusDistance)
        .Method("SetFocusDistance", &Controller::SetFocusDistance)
        .Method("ExecuteFocus", &Controller::ExecuteFocus)
        .Method("AddRenderLayer", static_cast<void (Controller::*)(int)>(&Controller::AddRenderLayer))
        .Method("AddRenderLayer", static_cast<void (Controller::*)(const std::string&)>(&Controller::AddRenderLayer))
        .Method("RemoveRenderLayer", static_cast<void (Controller::*)(int)>(&Controller::RemoveRenderLayer))
        .Method("RemoveRenderLayer",
                static_cast<void (Controller::*)(const std::string&)>(&Controller::RemoveRenderLayer))
        .Property("mainCamera", &Controller::mainCamera)
        .Property("cameraEnabled", &Controller::cameraEnabled, &Controller::SetCameraEnabled)
        .Property("cameraCullingMask", &Controller::cameraCullingMask, &Controller::SetCameraCullingMask)
        .Property("focusTrans", &Controller::focusTrans, &Controller::SetFocusTrans)
        .Property("fieldOfView", &Controller::fieldOfView, &Controller::SetFieldOfView)
        .Field("focusDistance", &Controller::_focusDistance)
        .Field("distanceScale", &Controller::_distanceScale)
        .Field("minYHeight", &Controller::_minYHeight)
        .Field("freeControl", &Controller::_freeControl)
        .Field("smoothMove", &Controller::_smoothMove)
        .Field("smoothMoveSpeed", &Controller::_smoothMoveSpeed)
        .Field("smoothRotateSpeed", &Controller::_smoothRotateSpeed)
        .Field("ignoreTags", &Controller::_ignoreTags)
        .Field("focusDistanceLen", &Controller::_focusDistanceLen);

    // No methods are registered, so scripts tune the rotator through its data and follow it
    // through the three callbacks. The script names speed and usePointerOverGameObject drop the
    // underscore of their members.
    modules.tavlo.Class<MainCameraRotator, Behaviour>("MainCameraRotator")
        .Field("usePointerOverGameObject", &MainCameraRotator::_usePointerOverGameObject)
        .Field("speed", &MainCameraRotator::_speed)
        .Field("rotateCallback", &MainCameraRotator::rotateCallback)
        .Field("onRotateStart", &MainCameraRotator::onRotateStart)
        .Field("onRotateEnd", &MainCameraRotator::onRotateEnd);

    // The two limits are written one at a time. Moving the range from 1..2 to 3..4 passes through
    // 3..2 if the minimum goes first, so a script should raise the maximum first, and lower the
    // minimum first when moving down.
    modules.tavlo.Class<MainCameraDistanceScaler, Behaviour>("MainCameraDistanceScaler")
        .Field("speed", &MainCameraDistanceScaler::_speed)
        .Field("miniDistanceScale", &MainCameraDistanceScaler::_miniDistanceScale)
        .Field("maxDistanceScale", &MainCameraDistanceScaler::_maxDistanceScale)
        .Field("onScaleStart", &MainCameraDistanceScaler::onScaleStart)
        .Field("onScaleEnd", &MainCameraDistanceScaler::onScaleEnd)
        .Field("onScaling", &MainCameraDistanceScaler::onScaling);

    // The empty constructor lets a script create the value without arguments and then fill in both
    // fields.
    modules.globals.Value<OrbitData>("OrbitData")
        .Constructor<>()
        .Field("m_Height", &OrbitData::m_Height)
        .Field("m_Radius", &OrbitData::m_Radius);

    // Created without arguments and filled field by field, like OrbitData. The m_ prefix is part
    // of the script names here, so scripts write data.m_MinRadius.
    modules.globals.Value<CameraData>("CameraData")
        .Constructor<>()
        .Field("m_StartValue", &CameraData::m_StartValue)
        .Field("m_MinRadius", &CameraData::m_MinRadius)
        .Field("m_MaxRadius", &CameraData::m_MaxRadius)
        .Field("m_Orbits", &CameraData::m_Orbits);

    // Some state is reachable twice: SetCurPart and m_curPart, or SetListRoot and m_ListRoot.
    // Assigning the field changes the member without running the method, so work added to those
    // methods does not happen for scripts that use the fields.
    modules.globals.Class<ClothModelCameraManager, Behaviour>("ClothModelCameraManager")
        .Method("InitData", &ClothModelCameraManager::InitData)
        .Method("InitCameraList", &ClothModelCameraManager::InitCameraList)
        .Method("SetListRoot", &ClothModelCameraManager::SetListRoot)
        .Method("ReSetCamera", &ClothModelCameraManager::ReSetCamera)
        .Method("SetCurPart", &ClothModelCameraManager::SetCurPart)
        .Method("SetRadius", &ClothModelCameraManager::SetRadius)
        .Method("UpdateAxisLimitValue", &ClothModelCameraManager::UpdateAxisLimitValue)
        .Method("GetRadius", &ClothModelCameraManager::GetRadius)
        .Method("SetAxisY", &ClothModelCameraManager::SetAxisY)
        .Method("GetAxisY", &ClothModelCameraManager::GetAxisY)
        .Method("Release", &ClothModelCameraManager::Release)
        .Field("m_player", &ClothModelCameraManager::m_player)
        .Field("m_mainCamera", &ClothModelCameraManager::m_mainCamera)
        .Field("m_ListRoot", &ClothModelCameraManager::m_ListRoot)
        .Field("m_curPart", &ClothModelCameraManager::m_curPart)
        .Field("m_topValue", &ClothModelCameraManager::m_topValue)
        .Field("m_downValue", &ClothModelCameraManager::m_downValue)
        .Field("m_virCameraList", &ClothModelCameraManager::m_virCameraList)
        .Field("isInit", &ClothModelCameraManager::isInit)
        .Field("m_CameraDataList", &ClothModelCameraManager::m_CameraDataList);

    // Scripts receive gestures through the callback fields; no method is registered. The name
    // _virtualSecondFingerMask keeps its underscore for scripts, whereas _useMouse is published as
    // useMouse.
    modules.tavlo.Class<FingerPostureListener, Behaviour>("FingerPostureListener")
        .Field("onOneFingerTouchBegin", &FingerPostureListener::onOneFingerTouchBegin)
        .Field("onOneFingerTouch", &FingerPostureListener::onOneFingerTouch)
        .Field("onOneFingerTouchEnd", &FingerPostureListener::onOneFingerTouchEnd)
        .Field("onTwoFingerBegin", &FingerPostureListener::onTwoFingerBegin)
        .Field("onTwoFingerMove", &FingerPostureListener::onTwoFingerMove)
        .Field("onTwoFingerStretch", &FingerPostureListener::onTwoFingerStretch)
        .Field("onTwoFingerRotate", &FingerPostureListener::onTwoFingerRotate)
        .Field("onTwoFingerEnd", &FingerPostureListener::onTwoFingerEnd)
        .Field("_virtualSecondFingerMask", &FingerPostureListener::_virtualSecondFingerMask)
        .Field("useMouse", &FingerPostureListener::_useMouse);

    // Compare is passed without a cast, which compiles because the name has a single overload.
    // Adding a second one makes the pointer ambiguous and calls for a static_cast, as with
    // AddRenderLayer.
    modules.tavlo.Class<ScreenPickManager, Behaviour>("ScreenPickManager")
        .Method("Compare", &ScreenPickManager::Compare)
        .Field("onClickScreenCallback", &ScreenPickManager::onClickScreenCallback);

    // OnPick is callable from scripts as well, so a script can trigger a pick on a listener
    // itself.
    modules.tavlo.Class<ScreenPickListener, Behaviour>("ScreenPickListener")
        .Method("OnPick", &ScreenPickListener::OnPick)
        .Field("onPickCallback", &ScreenPickListener::onPickCallback);

    // Begin, drag and end are three separate callbacks, so a script can set just the ones it
    // needs.
    modules.tavlo.Class<ScreenDragListener, Behaviour>("ScreenDragListener")
        .Field("onMouseDragCallback", &ScreenDragListener::onMouseDragCallback)
        .Field("onMouseDragBeginCallback", &ScreenDragListener::onMouseDragBeginCallback)
        .Field("onMouseDragEndCallback", &ScreenDragListener::onMouseDragEndCallback);

    // Project and Compare are the whole script surface of this component; its data is not
    // published.
    modules.tavlo.Class<NavMeshProjector, Behaviour>("NavMeshProjector")
        .Method("Project", &NavMeshProjector::Project)
        .Method("Compare", &NavMeshProjector::Compare);

    // Has no base type and registers no constructor in this chain. Its fields are plain data, so
    // changing keyCode on a ShortCut runs no manager code.
    modules.tavlo.Class<ShortCut>("ShortCut")
        .Field("name", &ShortCut::name)
        .Field("keyCode", &ShortCut::keyCode)
        .Field("shiftDown", &ShortCut::shiftDown)
        .Field("ctrlDown", &ShortCut::ctrlDown)
        .Field("altDown", &ShortCut::altDown)
        .Field("callback", &ShortCut::callback);

    // Registering, removing and finding go through methods, and the manager's own collection of
    // shortcuts is not exposed as a field.
    modules.tavlo.Class<ShortCutManager, Behaviour>("ShortCutManager")
        .Method("RegisterShortCut", &ShortCutManager::RegisterShortCut)
        .Method("UnregisterShortCut", &ShortCutManager::UnregisterShortCut)
        .Method("FindShortCut", &ShortCutManager::FindShortCut)
        .Field("showDebugPanelCallback", &ShortCutManager::showDebugPanelCallback);

    // The pointer and drag handlers are published as methods, so scripts can feed the joystick
    // event data directly. The results leave through the three callback fields instead.
    modules.tavlo.Class<UIJoystick, Behaviour>("UIJoystick")
        .Method("OnPointerDown", &UIJoystick::OnPointerDown)
        .Method("OnPointerUp", &UIJoystick::OnPointerUp)
        .Method("OnBeginDrag", &UIJoystick::OnBeginDrag)
        .Method("OnDrag", &UIJoystick::OnDrag)
        .Method("OnEndDrag", &UIJoystick::OnEndDrag)
        .Field("onBeginJoystick", &UIJoystick::onBeginJoystick)
        .Field("onJoystick", &UIJoystick::onJoystick)
        .Field("onEndJoystick", &UIJoystick::onEndJoystick);
}

}  // namespace Tavlo
