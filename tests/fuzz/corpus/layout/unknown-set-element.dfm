object Form9: TForm9
  ClientWidth = 100
  ClientHeight = 20
  object Label1: TLabel
    Font.Style = [fsItalic, fsShadow]
  end
end
