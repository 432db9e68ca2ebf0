#pragma once
// Drives the birth-data windows without a display: answers to their message and input boxes,
// clicks on list lines, drags, and pictures of the windows.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"

namespace windowtest {

/// Answers the library's modal dialogs in order and records every request; a request with no
/// answer left is counted in Unexpected and cancelled.
class TScriptedDialogs : public vcl::TDialogService {
public:
    vcl::TDialogAnswer Run(const vcl::TDialogRequest& request) override;
    /// The next dialog answers with a modal result (and a typed text for an input box).
    void Then(int result, const std::string& value = {});
    std::vector<vcl::TDialogRequest> Requests;
    int Unexpected = 0;

private:
    std::deque<vcl::TDialogAnswer> answers_;
};

/// Installs a scripted dialog service for its lifetime.
class TDialogScript {
public:
    TDialogScript();
    ~TDialogScript();
    TScriptedDialogs* operator->() { return service_.get(); }

private:
    std::shared_ptr<TScriptedDialogs> service_;
    std::shared_ptr<vcl::TDialogService> previous_;
};

/// Lets queued events run.
void ProcessEvents();
/// Runs drive on the next form that starts running modally (a form an entry routine makes).
void OnNextModal(std::function<void(vcl::TForm*)> drive);
/// A left click on line i of a list (with Shift or Ctrl as given).
void ClickLine(vcl::TListBox* list, int i, vcl::TShiftState shift = {});
/// A double click on line i of a list.
void DoubleClickLine(vcl::TListBox* list, int i);
/// Presses and releases a key in a control.
void PressKey(vcl::TWinControl* control, uint16_t vk);
/// Chooses an item of a drop-down list as the user does.
void ChooseItem(vcl::TComboBox* combo, int index);
/// Drags line `from` of a list and drops it on a client point of the same list.
void DragLine(vcl::TListBox* list, int from, vcl::TPoint to);
/// Writes a picture of a form as PNG; false when it could not be written.
bool Grab(vcl::TForm* form, const std::string& pngFile);

}  // namespace windowtest
