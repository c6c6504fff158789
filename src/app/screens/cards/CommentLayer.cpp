/*
 * Shows the comments on one subject and lets the player like them or write one. The list and the
 * editor are two panels, of which one is shown at a time. Requests go to the player's comment
 * manager, and the answers come back as events, so a tap on send or like changes no row by itself.
 * The listeners registered on entering pass on only replies that carry this board's subject.
 */
#include "app/screens/cards/CommentLayer.h"

#include "app/data/login/MainPlayer.h"
#include "app/shell/Globals.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "config/Message.h"
#include "config/MessageTips.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"

namespace game {

using namespace engine;

namespace {

constexpr int kToastZ = 200;
/// A guide only: the service cuts what is too long.
constexpr int kSuggestedCharacters = 33;
// Turns the byte length of a text into a rough number of characters.
constexpr int kBytesPerCharacter = 3;

CommentManager& comments() {
    return mainPlayer().getCommentManager();
}

}  // namespace

// The panels and the list are looked up in layout_, so it must stay declared before them.
CommentLayer::CommentLayer(CommentSubject subject)
    : subject_(subject),
      layout_(add<Layout>("Json/Comment/CommentMainPanel.json")),
      mainPanel_(layout_.get("CommentBg")),
      listView_(layout_.get<ListView>("ListView")),
      editPanel_(layout_.get("Panel_0").add<Layout>("Json/Comment/CommentEditPanel.json")),
      msgBox_(addAt<MessageBoxLayer>(kToastZ)) {
    swallowAllTouches().hide();

    const bool isCard = subject.kind == CommentKind::Card;
    mainPanel_.image("TitleNode").setTexture(isCard ? "Json/Comment/cardComment.png" : "Json/Comment/levelComment.png");
    mainPanel_.get("CloseBtn").onTap([this] { hide(); });
    mainPanel_.get("AddCommentBtn").onTap([this] { showEditPanel(); });
    // The box works in reverse: selected means that the barrage is off.
    mainPanel_.get<CheckBox>("BarrageBtn").setSelected(!CommentManager::isShowBarrage()).onChange([](bool hidden) {
        hidden ? CommentManager::closeBarrage() : CommentManager::openBarrage();
    });

    input().setPlaceholder(MESSAGE_TIPS::INPUT_COMMENT_CONTENT).onChange([this](const std::string& text) {
        showLeftWords(text);
    });
    editPanel_.get("AddCommentBtn").onTap([this] { sendComment(); });
    editPanel_.get("Close").onTap([this] {
        clearEditor();
        showMainPanel();
    });
    // Gives the counter its first text, so the editor is ready before it is opened.
    clearEditor();
}

void CommentLayer::onEnter() {
    using EVENT = CommentManager::EVENT;
    const auto listen = [this](auto event, void (CommentLayer::*handler)(const CommentReply&)) {
        whileEntered(comments().addEventListener(event, [this, handler](const CommentReply& reply) {
            // The manager serves other subjects too, and their replies must not overwrite this
            // list.
            if (reply.subject == subject_) (this->*handler)(reply);
        }));
    };
    // The answer to a new comment goes to the same handler as the full list, so its comments
    // replace all the rows.
    listen(EVENT::ADD_COMMENT, &CommentLayer::allCommentRsp);
    listen(EVENT::ALL_COMMENT, &CommentLayer::allCommentRsp);
    listen(EVENT::THUMB_UP, &CommentLayer::thumbUpRsp);
}

void CommentLayer::showCommentLayer() {
    show();
    showMainPanel();
    // The board appears at once with the rows it already had, until the reply replaces them.
    comments().getAllCommentReq(subject_);
}

void CommentLayer::showMainPanel() {
    mainPanel_.show();
    editPanel_.hide();
}

void CommentLayer::showEditPanel() {
    mainPanel_.hide();
    editPanel_.show();
}

void CommentLayer::setCommentList(const std::vector<Comment>& list) {
    listView_.removeAllItems();
    for (const Comment& comment : list) setCommentGrid(listView_.addItem(), comment);
    mainPanel_.get("NoComments").setVisible(list.empty());
}

void CommentLayer::setCommentGrid(Node& item, const Comment& comment) {
    // The tag lets thumbUpRsp find the row again when the answer arrives.
    item.setTag(comment.mid);
    item.label("NiceNum").setText(comment.num);
    item.label("PlayerName").setForeignText(comment.nickname);
    item.label("Message").setForeignText(comment.message);
    // The id is copied into the handler because the comment is a reference that need not outlive
    // this call.
    item.get("DoZanBtn").onTap([this, mid = comment.mid] { comments().thumbUpReq(mid, subject_); });
}

void CommentLayer::allCommentRsp(const CommentReply& reply) {
    if (reply.code == CommentReply::kSuccess) {
        setCommentList(reply.comments);
    } else if (reply.code == CommentReply::kBadParameter) {
        logLine("comment param error");
    } else if (reply.code == CommentReply::kAlreadyDone) {
        msgBox_.showText(COMMENT::COMMENT_AGAIN);
    }
}

void CommentLayer::thumbUpRsp(const CommentReply& reply) {
    if (reply.code == CommentReply::kSuccess) {
        Node* item = listView_.content().childByTag(reply.mid);
        // The row may have gone with a reload since the tap, and the reply may carry no count. In
        // either case the number stays as it is.
        if (item && reply.likes) item->label("NiceNum").setText(*reply.likes);
    } else if (reply.code == CommentReply::kBadParameter) {
        logLine("thumbup param error");
    } else if (reply.code == CommentReply::kAlreadyDone) {
        msgBox_.showText(COMMENT::THUMBUP_AGAIN);
    }
}

TextField& CommentLayer::input() {
    return editPanel_.get<TextField>("TextFieldBg/Input");
}

void CommentLayer::showLeftWords(const std::string& text) {
    // Whole division makes this an estimate: 30 bytes leave 33 - 10 = 23, and 31 bytes still leave
    // 23. The size is signed, so a text of 102 bytes gives -1 instead of wrapping round.
    const auto left = kSuggestedCharacters - std::ssize(text) / kBytesPerCharacter;
    editPanel_.label("LeftWords").setText(formatText(MESSAGE_TIPS::LEFT_INPUT_WORDS, left));
}

void CommentLayer::clearEditor() {
    input().setText("");
    // The counter is reset here directly, without relying on setText to call the change handler.
    showLeftWords("");
}

void CommentLayer::sendComment() {
    // A copy, since the field is emptied before the text is sent.
    const std::string text = input().text();
    if (text.empty()) return;
    clearEditor();
    comments().addCommentReq(subject_, text);
    // Returns to the list without waiting; the new comment appears when allCommentRsp gets the
    // reply.
    showMainPanel();
}

}  // namespace game
