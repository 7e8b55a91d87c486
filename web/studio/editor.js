// The editor: CodeMirror with line numbers, undo, search, the course format's
// colours and the compiler's problems in the margin.
import { defaultKeymap, history, historyKeymap } from "@codemirror/commands";
import { EditorState } from "@codemirror/state";
import { lintGutter, setDiagnostics } from "@codemirror/lint";
import { highlightSelectionMatches, search, searchKeymap } from "@codemirror/search";
import { EditorView, drawSelection, highlightActiveLine, keymap, lineNumbers } from "@codemirror/view";
import { courseLanguage } from "./course_language.js";

// onChange(text) after every edit, onCursor(line) when the cursor's line may have changed.
export function makeEditor(parent, { onChange, onCursor }) {
  const extensions = [
    lineNumbers(), lintGutter(), history(), drawSelection(), highlightActiveLine(), search({ top: true }),
    highlightSelectionMatches(), courseLanguage, EditorView.lineWrapping,
    keymap.of([...defaultKeymap, ...historyKeymap, ...searchKeymap]),
    EditorView.updateListener.of((update) => {
      if (update.docChanged) onChange(update.state.doc.toString());
      if (update.docChanged || update.selectionSet) onCursor(update.state.doc.lineAt(update.state.selection.main.head).number);
    }),
  ];
  const view = new EditorView({ parent, state: EditorState.create({ doc: "", extensions }) });

  return {
    view,
    text: () => view.state.doc.toString(),
    // A new text, as a new document (its own undo history starts here).
    setText(text) {
      view.setState(EditorState.create({ doc: text, extensions }));
    },
    cursorLine: () => view.state.doc.lineAt(view.state.selection.main.head).number,
    goToLine(line) {
      const at = view.state.doc.line(Math.max(1, Math.min(line, view.state.doc.lines)));
      view.dispatch({ selection: { anchor: at.from }, effects: EditorView.scrollIntoView(at.from, { y: "center" }) });
      view.focus();
    },
    // The compiler's problems as the margin's marks, each on its line (and column).
    showProblems(problems) {
      const doc = view.state.doc;
      const diagnostics = problems.map((p) => {
        const line = doc.line(Math.max(1, Math.min(p.line, doc.lines)));
        const from = p.column > 0 ? Math.min(line.to, line.from + [...line.text].slice(0, p.column - 1).join("").length) : line.from;
        return { from, to: Math.max(from, line.to), severity: "error", message: p.message };
      });
      view.dispatch(setDiagnostics(view.state, diagnostics));
    },
  };
}
