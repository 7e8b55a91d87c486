// The course source format in the editor: "==" lines, "//" comments and the
// renderer's marks (# @ ~ $ ^) each in its own colour.
import { HighlightStyle, StreamLanguage, syntaxHighlighting } from "@codemirror/language";
import { tags } from "@lezer/highlight";

const courseSource = StreamLanguage.define({
  name: "course",
  token(stream) {
    if (stream.sol() && stream.match(/^\/\/.*/)) return "comment";
    if (stream.sol() && stream.match(/^==\s*(topic|page|stem|question|explain)\b/)) return "keyword";
    if (stream.match(/^[#@]/)) return "strong";
    if (stream.match(/^[~$^]/)) return "operator";
    stream.eatWhile(/[^#@~$^]/);
    return stream.current() ? "content" : (stream.next(), null);
  },
});

const colours = HighlightStyle.define([
  { tag: tags.comment, color: "#6a737d", fontStyle: "italic" },
  { tag: tags.keyword, color: "#0000aa", fontWeight: "bold" },
  { tag: tags.strong, color: "#b31d28", fontWeight: "bold" },
  { tag: tags.operator, color: "#6f42c1", fontWeight: "bold" },
]);

export const courseLanguage = [courseSource, syntaxHighlighting(colours)];
