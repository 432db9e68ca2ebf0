#pragma once
// Shared set-up of the window tests: one application object, the installation as the program
// folder and current folder, recorded message boxes, and screenshots of the forms.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QPixmap>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"

namespace formtest {

/// Answers every message box with OK and keeps its text.
class TRecordingDialogs : public vcl::TDialogService {
public:
    std::vector<std::string> Messages;
    vcl::TDialogAnswer Run(const vcl::TDialogRequest& request) override
    {
        Messages.push_back(request.Text);
        vcl::TDialogAnswer a;
        a.Result = vcl::mrOk;
        return a;
    }
};

class TFormTest : public ::testing::Test {
protected:
    std::shared_ptr<TRecordingDialogs> Dialogs = std::make_shared<TRecordingDialogs>();
    void SetUp() override
    {
        vcl::Application->ProgramFolder = std::string(SUITE_DIR) + "/";
        QDir::setCurrent(QString::fromStdString(SUITE_DIR));
        vcl::SetDialogService(Dialogs);
        vcl::Application->OnModalBegin = nullptr;
    }
    void TearDown() override
    {
        vcl::Application->OnModalBegin = nullptr;
        vcl::SetDialogService(nullptr);
    }
    /// Runs script on the first form of type T that opens modally (nested forms after it go to
    /// nested, when given).
    template <typename T>
    void WhenOpen(std::function<void(T*)> script)
    {
        vcl::Application->OnModalBegin = [script](vcl::TObject* sender) {
            if (auto* form = dynamic_cast<T*>(sender)) script(form);
        };
    }
    /// Saves a picture of the form in build/tests/screenshots.
    static void Screenshot(vcl::TForm* form, const std::string& name)
    {
        const std::filesystem::path folder = std::filesystem::path(SUITE_DIR).parent_path() / "tests" / "screenshots";
        std::filesystem::create_directories(folder);
        const QPixmap shot = form->Window()->grab();
        EXPECT_TRUE(shot.save(QString::fromStdString((folder / (name + ".png")).string())));
    }
};

}  // namespace formtest
