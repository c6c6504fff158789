#pragma once

#include <string>
#include <vector>

#include "app/data/cards/CommentManager.h"
#include "engine/scene/Layer.h"

namespace engine {
class Layout;
class ListView;
class TextField;
}  // namespace engine

namespace game {

class MessageBoxLayer;

/// The comment board of a card or a section. It starts hidden, and closing it only hides it again.
class CommentLayer : public engine::Layer {
public:
    /// Its place in its host.
    static constexpr int kZ = 50;

    explicit CommentLayer(CommentSubject subject);

    /// Shows the list and asks for the comments.
    void showCommentLayer();

protected:
    void onEnter() override;

private:
    void showMainPanel();
    void showEditPanel();
    void setCommentList(const std::vector<Comment>& comments);
    void setCommentGrid(engine::Node& item, const Comment& comment);
    void allCommentRsp(const CommentReply& reply);
    void thumbUpRsp(const CommentReply& reply);
    void showLeftWords(const std::string& text);
    engine::TextField& input();
    void clearEditor();
    void sendComment();

    CommentSubject subject_;
    engine::Layout& layout_;
    engine::Node& mainPanel_;
    engine::ListView& listView_;
    engine::Layout& editPanel_;
    MessageBoxLayer& msgBox_;
};

}  // namespace game
