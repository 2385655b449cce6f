/*
 * Turns one page element into its share of the page: head scripts, body script and body HTML, each
 * read through the snippet cache and appended to the caller's strings. Property placeholders the
 * element leaves unset fall back to the component's defaults.
 */
#include "render/PageAssembly.h"

#include "page/ComponentsManager.h"
#include "page/janXMLTree.h"

namespace vlm {

std::optional<std::string> ProcessSnippet(const TComponentItem* item,
                                          const std::filesystem::path& snippetFile,
                                          const TjanXMLNode& element, TSubstitutions substitutions,
                                          TSnippetCache& cache) {
    const auto& snippet = cache.Get(snippetFile);
    if (!snippet)
        return std::nullopt;
    return ProcessSnippetText(*snippet, element, substitutions, [item](std::string_view name) {
        // With no component item, a property the element lacks gets an empty default.
        return item ? item->DefaultPropertyValue(name) : std::string();
    });
}

void CollectElement(TComponentItem& item, const TjanXMLNode& element, TSubstitutions substitutions,
                    std::string& headScript, std::string& bodyScript, std::string& bodyHtml,
                    TSnippetCache& cache) {
    item.CollectHeadScripts(headScript, [&cache](const std::filesystem::path& file) {
        const auto& script = cache.GetRegular(file);
        // Points into the cache, whose entries stay in place until it is cleared; an unreadable or
        // non-regular file gives null, and so adds no head script.
        return script ? &*script : nullptr;
    });
    if (auto script = ProcessSnippet(&item, item.BodyScriptFile, element, substitutions, cache))
        bodyScript += *script;
    if (auto html = ProcessSnippet(&item, item.BodyHtmlFile, element, substitutions, cache))
        bodyHtml += *html;
}

} // namespace vlm
