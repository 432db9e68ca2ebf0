#pragma once
// Answers the library's modal dialogs from a script and records every request, so window tests
// run without a person.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"

namespace menutest {

class TScriptedDialogs : public vcl::TDialogService {
public:
    vcl::TDialogAnswer Run(const vcl::TDialogRequest& request) override
    {
        Requests.push_back(request);
        vcl::TDialogAnswer a;
        if (Answers.empty()) {
            ++Unexpected;
            return a;  // mrCancel
        }
        a.Result = Answers.front().first;
        a.Value = Answers.front().second;
        Answers.pop_front();
        return a;
    }
    /// The next dialog ends with this modal result (and this text or file name).
    void Then(int result, const std::string& value = {}) { Answers.emplace_back(result, value); }

    std::vector<vcl::TDialogRequest> Requests;
    std::deque<std::pair<int, std::string>> Answers;
    int Unexpected = 0;  // requests that came when no answer was scripted
};

/// Installs a scripted dialog service for the lifetime of the object.
class TDialogScript {
public:
    TDialogScript() : service_(std::make_shared<TScriptedDialogs>()) { previous_ = vcl::SetDialogService(service_); }
    ~TDialogScript() { vcl::SetDialogService(previous_); }
    TDialogScript(const TDialogScript&) = delete;
    TDialogScript& operator=(const TDialogScript&) = delete;
    TScriptedDialogs* operator->() { return service_.get(); }

private:
    std::shared_ptr<TScriptedDialogs> service_;
    std::shared_ptr<vcl::TDialogService> previous_;
};

}  // namespace menutest
