#pragma once

#include <string>

/// Both lists are in the order of their twins in Dialogs.java.
enum class DialogKind { Alert, Waiting, Purchase, Video };
/// A video that was watched to the end counts as accepted.
enum class DialogAnswer { Accepted, Declined, Failed };

/// A modal dialog that the Java half wants shown. A button without a caption is left out.
struct ShellDialog {
    DialogKind kind = DialogKind::Alert;
    std::string title;
    std::string message;
    std::string accept;
    std::string decline;
};

/// Shows the Java half's dialogs, which come one at a time.
class DialogPresenter {
public:
    virtual void showDialog(const ShellDialog& dialog) = 0;
    virtual void closeDialog() = 0;

protected:
    ~DialogPresenter() = default;
};
