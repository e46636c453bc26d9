-- Neovim's own client against lexoma-lsp: open notes.md, wait for the
-- diagnostics, hover, edit the long sentence away, wait for them to go.
-- The server and where the results go come from the environment; the
-- results leave as JSON for the shell script to judge.
local server = os.getenv("LEXOMA_LSP")
local out = os.getenv("PROBE_OUT")
local result = { steps = {} }

local function diagnostics(buf)
  local found = {}
  for _, d in ipairs(vim.diagnostic.get(buf)) do
    table.insert(found, { lnum = d.lnum, col = d.col, message = d.message, source = d.source })
  end
  return found
end

local function probe()
  vim.cmd("filetype on")
  vim.cmd("edit notes.md")
  local buf = vim.api.nvim_get_current_buf()
  result.filetype = vim.bo.filetype
  local id = vim.lsp.start_client({ cmd = { server }, name = "lexoma", root_dir = vim.fn.getcwd() })
  vim.lsp.buf_attach_client(buf, id)
  vim.wait(10000, function() return #vim.diagnostic.get(buf) > 0 end, 50)
  result.before = diagnostics(buf)

  vim.api.nvim_win_set_cursor(0, { 1, 0 })
  local params = vim.lsp.util.make_position_params()
  local responses = vim.lsp.buf_request_sync(buf, "textDocument/hover", params, 5000) or {}
  for _, response in pairs(responses) do
    if response.result then
      result.hover = response.result.contents.value
    end
  end

  -- The long sentence (line 3) typed over with a short one.
  vim.api.nvim_buf_set_lines(buf, 2, 3, false, { "A short line now." })
  vim.wait(10000, function() return #vim.diagnostic.get(buf) == 0 end, 50)
  result.after = diagnostics(buf)
  vim.lsp.stop_client(id)
end

local ok, err = pcall(probe)
result.error = ok and vim.NIL or tostring(err)
local file = io.open(out, "w")
file:write(vim.fn.json_encode(result))
file:close()
vim.cmd("qa!")
