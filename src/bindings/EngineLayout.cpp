/*
 * Registers the canvas layout classes with Lua, so that scripts can read and set what drives
 * automatic placement of UI elements. One function does all of it, in registration calls that run
 * from top to bottom. Apart from the text anchors, everything goes into the UI submodule of the
 * engine module. The layout groups form a chain of bases, each registered ahead of the classes
 * that name it, and an enum nested in a C++ class goes into a submodule with the name of that
 * class.
 */
#include "bindings/Binding.h"
#include "engine/canvas/layout/GridLayoutGroup.h"

namespace Tavlo {

// The quoted strings are the names scripts use, while the member pointers are checked by the
// compiler. Renaming a C++ member without its pointer stops the build, but changing a string
// builds cleanly and breaks the scripts that use the old name.
void BindEngineLayout(const Modules& modules) {
    const Lua::Module ui = modules.engine.Sub("UI");

    // Goes on the engine module itself, one level above the layout classes, so it isn't found
    // under UI. Each name is paired with its own value, so the order of the rows has no effect on
    // what a script gets.
    modules.engine.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                   {"UpperCenter", TextAnchor::UpperCenter},
                                                   {"UpperRight", TextAnchor::UpperRight},
                                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                                   {"MiddleRight", TextAnchor::MiddleRight},
                                                   {"LowerLeft", TextAnchor::LowerLeft},
                                                   {"LowerCenter", TextAnchor::LowerCenter},
                                                   {"LowerRight", TextAnchor::LowerRight}});

    // A table holds functions without an instance, so scripts call both with a dot and pass in
    // what they work on.
    ui.Table("LayoutRebuilder")
        .Static("MarkLayoutForRebuild", &LayoutRebuilder::MarkLayoutForRebuild)
        .Static("ForceRebuildLayoutImmediate", &LayoutRebuilder::ForceRebuildLayoutImmediate);

    // Three kinds of size, each for two axes, and all are queries: nothing can be set through this
    // table. To change the sizes of an element, scripts use the properties of LayoutElement below.
    ui.Table("LayoutUtility")
        .Static("GetMinWidth", &LayoutUtility::GetMinWidth)
        .Static("GetMinHeight", &LayoutUtility::GetMinHeight)
        .Static("GetPreferredWidth", &LayoutUtility::GetPreferredWidth)
        .Static("GetPreferredHeight", &LayoutUtility::GetPreferredHeight)
        .Static("GetFlexibleWidth", &LayoutUtility::GetFlexibleWidth)
        .Static("GetFlexibleHeight", &LayoutUtility::GetFlexibleHeight);

    // In each pair the first pointer reads and the second writes. Assigning minWidth in a script
    // therefore calls SetMinWidth; binding the value as a plain field would go around that setter.
    ui.Class<LayoutElement, UIBehaviour>("LayoutElement")
        .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);

    // The two axes are set separately, so one can be fitted while the other is left alone.
    ui.Class<ContentSizeFitter, UIBehaviour>("ContentSizeFitter")
        .Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);
    // Sub gets the same name as the class above, which puts the enum beneath it: a script writes
    // UI.ContentSizeFitter.FitMode.MinSize.
    ui.Sub("ContentSizeFitter")
        .Enum<ContentSizeFitter::FitMode>("FitMode", {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                                      {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                                      {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});

    // The preferred sizes have no setter here, so scripts can only read them on a group, although
    // LayoutElement has writable properties of the same names.
    ui.Class<LayoutGroup, UIBehaviour>("LayoutGroup")
        .Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment)
        .Property("preferredWidth", &LayoutGroup::preferredWidth)
        .Property("preferredHeight", &LayoutGroup::preferredHeight);

    using Line = HorizontalOrVerticalLayoutGroup;
    // Holds what rows and columns share, so a property added here reaches both classes below
    // through their base.
    ui.Class<Line, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Property("spacing", &Line::spacing, &Line::SetSpacing)
        .Property("reverseArrangement", &Line::reverseArrangement, &Line::SetReverseArrangement)
        .Property("childControlWidth", &Line::childControlWidth, &Line::SetChildControlWidth)
        .Property("childControlHeight", &Line::childControlHeight, &Line::SetChildControlHeight)
        .Property("childForceExpandWidth", &Line::childForceExpandWidth, &Line::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &Line::childForceExpandHeight, &Line::SetChildForceExpandHeight);
    // Adds no members of its own; the registration gives scripts the type by name, with spacing
    // coming from the base and padding from the base of that one.
    ui.Class<HorizontalLayoutGroup, Line>("HorizontalLayoutGroup");
    ui.Class<VerticalLayoutGroup, Line>("VerticalLayoutGroup");

    // Derives from LayoutGroup directly and not from the row and column base, so spacing has to be
    // bound again here, and the childControl and childForceExpand switches don't exist on a grid.
    ui.Class<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::SetStartAxis)
        .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
    // The grid has three nested enums, and each call to Sub names the same submodule, so they end
    // up side by side, as in UI.GridLayoutGroup.Corner.LowerLeft and
    // UI.GridLayoutGroup.Axis.Vertical.
    ui.Sub("GridLayoutGroup")
        .Enum<GridLayoutGroup::Corner>("Corner", {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                                  {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                                  {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                                  {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    ui.Sub("GridLayoutGroup")
        .Enum<GridLayoutGroup::Axis>(
            "Axis", {{"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}});
    ui.Sub("GridLayoutGroup")
        .Enum<GridLayoutGroup::Constraint>("Constraint",
                                           {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                            {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                            {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
}

}  // namespace Tavlo
