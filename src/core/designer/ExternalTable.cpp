/*
 * Keeps the members a page script may call, by name and with their allowed argument range, and
 * runs a call only after checking the name and the argument count.
 */
#include "designer/ExternalTable.h"

namespace vlm {

void TExternalTable::Add(const std::string& name, std::size_t minArgs, std::size_t maxArgs,
                         Member member) {
    // A second Add under the same name replaces the first entry.
    members_[name] = Entry{minArgs, maxArgs, std::move(member)};
}

std::vector<std::string> TExternalTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : members_)
        names.push_back(name);
    return names;
}

bool TExternalTable::IsReadOnlyProperty(const std::string& name) const {
    const auto found = members_.find(name);
    return found != members_.end() && found->second.maxArgs == 0;
}

TExternalValue TExternalTable::Call(const std::string& name, const TExternalArgs& args) const {
    const auto found = members_.find(name);
    if (found == members_.end())
        throw EExternalCall("Unknown member " + name);
    const Entry& entry = found->second;
    if (args.size() < entry.minArgs || args.size() > entry.maxArgs)
        throw EExternalCall("Wrong number of arguments for " + name);
    // EExternalCall passes unchanged; any other standard exception is rethrown as EExternalCall
    // with its message.
    try {
        return entry.member(args);
    } catch (const EExternalCall&) {
        throw;
    } catch (const std::exception& e) {
        throw EExternalCall(e.what());
    }
}

const std::string& ArgText(const TExternalArgs& args, std::size_t index) {
    static const std::string empty;
    // An out-of-range index reads as a static empty text, so optional trailing arguments may be
    // left off.
    return index < args.size() ? args[index].text : empty;
}

} // namespace vlm
