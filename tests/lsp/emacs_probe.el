;;; emacs_probe.el --- Emacs with eglot against lexoma-lsp  -*- lexical-binding: t -*-
;; Opens notes.md, waits for the diagnostics flymake shows, hovers, edits the
;; long sentence away and waits for them to go.  The server and where the
;; results go come from the environment; the results leave as JSON.
(require 'eglot)
(require 'json)

;; A Markdown mode of our own: eglot names the language after the mode, and
;; the server reads the document by that name.
(define-derived-mode markdown-mode text-mode "Markdown")
(add-to-list 'auto-mode-alist '("\\.md\\'" . markdown-mode))
(add-to-list 'eglot-server-programs `(markdown-mode . (,(getenv "LEXOMA_LSP"))))
(setq eglot-sync-connect t
      eglot-autoshutdown t
      eglot-send-changes-idle-time 0.1)

(defvar probe-result (list (cons 'steps [])))

(defun probe-put (key value)
  (setq probe-result (cons (cons key value) probe-result)))

(defun probe-diagnostics ()
  (vconcat
   (mapcar (lambda (d)
             (list (cons 'lnum (1- (line-number-at-pos (flymake-diagnostic-beg d))))
                   (cons 'message (flymake-diagnostic-text d))))
           (flymake-diagnostics))))

(defun probe-wait (done)
  "Wait up to ten seconds for DONE to hold, letting timers and the server run."
  (let ((tries 0))
    (while (and (not (funcall done)) (< tries 200))
      (accept-process-output nil 0.05)
      (setq tries (1+ tries)))))

(defun probe ()
  (find-file "notes.md")
  (probe-put 'filetype (if (eq major-mode 'markdown-mode) "markdown" (symbol-name major-mode)))
  ;; eglot-ensure waits for a command, which a batch run never gives: the
  ;; connection is made as the command eglot would make it.
  (apply #'eglot (eglot--guess-contact))
  (flymake-start)
  (probe-wait (lambda () (flymake-diagnostics)))
  (probe-put 'before (probe-diagnostics))
  (goto-char (point-min))
  (let ((hover (jsonrpc-request (eglot-current-server) :textDocument/hover
                                (eglot--TextDocumentPositionParams))))
    (probe-put 'hover (plist-get (plist-get hover :contents) :value)))
  ;; The long sentence (line 3) cut short inside: flymake drops by itself a
  ;; diagnostic whose whole text is deleted, so only the server's new
  ;; diagnostics can take this one away.
  (goto-char (point-min))
  (search-forward "We walked")
  (delete-region (point) (progn (search-forward " water.") (- (point) (length " water."))))
  (eglot--signal-textDocument/didChange)
  (probe-wait (lambda () (null (flymake-diagnostics))))
  (probe-put 'after (probe-diagnostics))
  (eglot-shutdown (eglot-current-server)))

(condition-case err
    (progn (probe) (probe-put 'error nil))
  (error (probe-put 'error (format "%S" err))))
(with-temp-file (getenv "PROBE_OUT")
  (insert (json-encode probe-result)))
(kill-emacs 0)
