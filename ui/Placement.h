#pragma once
// Creates a control owned by its form and places it in its parent, as a form designer does.

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

template <class T>
T* Place(TForm* form, TWinControl* parent, const char* name, int left, int top, int width,
         int height, int tabOrder = -1) {
  T* control = new T(form, name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  control->SetTabOrder(tabOrder);
  return control;
}

// A label on the form that names a control: Alt and the letter after the caption's "&" focus
// that control.
inline TLabel* PlaceLabelFor(TForm* form, TControl* control, const char* name, int left, int top,
                             const char* caption = "") {
  auto* label = Place<TLabel>(form, form, name, left, top, 0, 0);
  label->SetCaption(caption);
  label->FocusControl = control;
  return label;
}
