#pragma once
// Several print documents in a row without a printer: one message for all their PDF files.
#include <string>
#include <vector>

namespace vcl {

/// While a batch lives, the printer's EndDoc does not name each PDF file it writes in a message
/// box of its own: the batch collects the files, and Report names them all in one message. Only
/// one batch is active at a time (an inner one collects nothing).
class TPdfFileBatch {
public:
    TPdfFileBatch();
    ~TPdfFileBatch();
    TPdfFileBatch(const TPdfFileBatch&) = delete;
    TPdfFileBatch& operator=(const TPdfFileBatch&) = delete;

    /// The PDF files written since the batch began, in order.
    [[nodiscard]] const std::vector<std::string>& Files() const noexcept { return files_; }
    /// One message listing the files (nothing when none was written); the list then starts anew.
    void Report();

    /// The file EndDoc has just written (called by the printer).
    void Add(const std::string& file) { files_.push_back(file); }
    /// The batch that takes the printer's files now, or null.
    [[nodiscard]] static TPdfFileBatch* Active() noexcept;

private:
    std::vector<std::string> files_;
    bool active_ = false;
};

/// The text of the message that names PDF files written because no printer is set up.
[[nodiscard]] std::string PdfFilesMessage(const std::vector<std::string>& files);

}  // namespace vcl
