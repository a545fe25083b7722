// The application object: title, the forms it owns, the message loop and the
// standard error box for exceptions that escape a handler.
#pragma once

#include <windows.h>

#include <exception>
#include <string>

#include "forms/component.h"

namespace forms {

class TForm;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  void Initialize();
  std::string Title() const { return title_; }
  void SetTitle(const std::string& title);

  // The hidden application window that stands for the program (its caption
  // is the title).
  HWND Handle() const { return handle_; }

  // Creates a form owned by the application; the first becomes MainForm.
  template <typename Form>
  Form* CreateForm() {
    auto* form = new Form(this);
    if (!MainForm) MainForm = form;
    return form;
  }

  // Shows the main form and processes messages until Terminate.
  void Run();
  // Handles every message waiting now, then returns.
  void ProcessMessages();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The standard error box: the exception's text, the title as caption.
  void HandleException(const std::exception& error);

  TForm* MainForm = nullptr;
  bool ShowMainForm = true;

 private:
  // Takes one waiting message, if any, and hands it on; false when none.
  bool HandleOneMessage();
  // Hands one message on: dialog keys, translation, the window procedure.
  void Dispatch(MSG& msg);
  bool NavigateDialog(MSG& msg);

  std::string title_;
  HWND handle_ = nullptr;
  bool terminated_ = false;
};

// The one application object of the program, created by Initialize's caller.
extern TApplication* Application;

}  // namespace forms
