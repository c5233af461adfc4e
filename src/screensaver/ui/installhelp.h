#pragma once

namespace quelvarium {

struct CatalogState;
class ContentFiles;
class ErrorReporter;
class RichTextViewer;

// "Help" of the installation window: the installation help "Text\sshelp.rtf" of the content in a document
// window of its own, without modality, so that the modal document window of a view button never runs over
// it. A missing or unreadable file is reported as ER052.
void ShowInstallHelp(RichTextViewer &viewer, CatalogState &state, const ContentFiles &files,
                     ErrorReporter &reporter);

} // namespace quelvarium
