#pragma once
// The menu bar items of the tool windows.
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ001chartnpt {

/// A new command item of the window owner at the end of menu: its component name, caption and
/// click handler.
inline vcl::TMenuItem* AddMenuCommand(vcl::TMainMenu* menu, vcl::TComponent* owner, const char* name,
                                      const char* caption, vcl::TNotifyEvent click)
{
    auto* item = new vcl::TMenuItem(owner);
    item->Name = name;
    item->Caption = caption;
    item->OnClick = std::move(click);
    menu->Items->Add(item);
    return item;
}

}  // namespace TEV64nptKZ001chartnpt
