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

using namespace engine;

class MessageBoxLayer;

/// The comment board of a card or a section. It starts hidden, and closing it only hides it again.
class CommentLayer : public Layer {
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
    void setCommentGrid(Node& item, const Comment& comment);
    void allCommentRsp(const CommentReply& reply);
    void thumbUpRsp(const CommentReply& reply);
    void showLeftWords(const std::string& text);
    TextField& input();
    void clearEditor();
    void sendComment();

    CommentSubject subject_;
    Layout& layout_;
    Node& mainPanel_;
    ListView& listView_;
    Layout& editPanel_;
    MessageBoxLayer& msgBox_;
};

}  // namespace game
