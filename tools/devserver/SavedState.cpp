#include "devserver/SavedState.h"

#include <fmt/format.h>

#include <fstream>

#include "devserver/state/world.pb.h"

namespace devserver {

SavedState::SavedState(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty() || !std::filesystem::exists(file_)) return;
    std::ifstream stream(file_, std::ios::binary);
    state::Saved saved;
    if (!stream || !saved.ParseFromIstream(&stream)) {
        throw std::runtime_error(fmt::format("{} is unreadable; delete it to start afresh", file_.string()));
    }
    committed_.insert(saved.states().begin(), saved.states().end());
}

google::protobuf::Message& SavedState::open(const google::protobuf::Message& prototype) {
    const std::string& type = prototype.GetDescriptor()->full_name();
    if (const auto found = open_.find(type); found != open_.end()) return *found->second;

    std::unique_ptr<google::protobuf::Message> message(prototype.New());
    if (!message->ParseFromString(committed_[type])) {
        throw std::runtime_error(fmt::format("the {} in {} is unreadable", type, file_.string()));
    }
    return *(open_[type] = std::move(message));
}

void SavedState::commit() {
    bool changed = false;
    for (const auto& [type, message] : open_) {
        std::string bytes = message->SerializeAsString();
        changed = changed || bytes != committed_[type];
        committed_[type] = std::move(bytes);
    }
    open_.clear();
    if (changed && !file_.empty()) write();
}

void SavedState::rollback() {
    open_.clear();
}

void SavedState::write() const {
    state::Saved saved;
    saved.mutable_states()->insert(committed_.begin(), committed_.end());

    const auto draft = std::filesystem::path(file_).concat(".new");
    std::ofstream stream(draft, std::ios::binary | std::ios::trunc);
    saved.SerializeToOstream(&stream);
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("cannot write {}", draft.string()));
    std::filesystem::rename(draft, file_);
}

}  // namespace devserver
